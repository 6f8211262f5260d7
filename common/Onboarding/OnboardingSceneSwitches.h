// Scene components that tie objects to the onboarding without code: an object shown for good
// once a flow completes, objects switched by a signal or a flow's completion, an ActiveHandler
// driven by a flow, and an attention animation played until its button is tapped once.
#pragma once

#include "Animations/ActiveHandler.h"
#include "Onboarding/OnboardingReactiveAssets.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "ReactiveAssets/Runtime/ReadOnlyReactiveAsset.h"
#include "SignalBus/ISignalBus.h"
#include "engine/Behaviour.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "rx/Disposable.h"

#include <optional>
#include <string>
#include <vector>

namespace Kavo::Onboarding {

using FlowDictionaryAsset = ReactiveAssets::ReadOnlyReactiveAsset<OnboardingFlowControllerDictionary>;

// The flow `key` of the asset's dictionary; a missing dictionary or key fails as a missing key.
sys::Ref<IOnboardingFlowController> FindFlow(const sys::Ref<FlowDictionaryAsset>& flows,
                                             const std::string& key);

// Hides its object until the flow completes, then shows it and removes itself.
class ActivateGameObjectOnOnboardingFlowCompletion : public engine::Behaviour {
public:
    ActivateGameObjectOnOnboardingFlowCompletion() = default;
    ActivateGameObjectOnOnboardingFlowCompletion(const ActivateGameObjectOnOnboardingFlowCompletion& other)
        : sys::Object(other), engine::Behaviour(other),
          onboardingFlowControllers(other.onboardingFlowControllers),
          onboardingFlowKey(other.onboardingFlowKey) {}
    ENGINE_CLONEABLE(ActivateGameObjectOnOnboardingFlowCompletion)

    sys::Ref<FlowDictionaryAsset> onboardingFlowControllers;
    std::string onboardingFlowKey;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    sys::Ref<rx::IDisposable> subscription_;
};

class EnableGameObjectOnOnboardingSignal : public engine::Behaviour {
public:
    EnableGameObjectOnOnboardingSignal() = default;
    EnableGameObjectOnOnboardingSignal(const EnableGameObjectOnOnboardingSignal& other)
        : sys::Object(other), engine::Behaviour(other),
          onboardingFlowControllers(other.onboardingFlowControllers), signalBus(other.signalBus),
          signalKey(other.signalKey), isActiveByDefault(other.isActiveByDefault),
          enableWhenFlowIsCompletedKey(other.enableWhenFlowIsCompletedKey),
          gameObjectsToEnable(other.gameObjectsToEnable) {}
    ENGINE_CLONEABLE(EnableGameObjectOnOnboardingSignal)
    void RemapReferences(const engine::CloneMap& map) override {
        for (auto& object : gameObjectsToEnable) {
            map.Remap(object);
        }
    }

    sys::Ref<FlowDictionaryAsset> onboardingFlowControllers;
    sys::Ref<ReactiveAssets::ReadOnlyReactiveAsset<SignalBus::ISignalBus>> signalBus;
    std::string signalKey;
    bool isActiveByDefault = false;
    std::string enableWhenFlowIsCompletedKey;
    std::vector<sys::Ref<engine::GameObject>> gameObjectsToEnable;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetAll(bool active);
    rx::CompositeDisposable subscriptions_;
};

// Shows the handler after the flow's completion (activateOnCompletion) or until it.
class OnboardingFlowActiveHandler
    : public ReactiveAssets::ReactiveAssetReferenceComponent<OnboardingFlowControllerDictionary> {
public:
    OnboardingFlowActiveHandler() = default;
    OnboardingFlowActiveHandler(const OnboardingFlowActiveHandler& other)
        : sys::Object(other), ReactiveAssetReferenceComponent<OnboardingFlowControllerDictionary>(other),
          activeHandler(other.activeHandler), requiredOnboardingFlow(other.requiredOnboardingFlow),
          activateOnCompletion(other.activateOnCompletion) {}
    ENGINE_CLONEABLE(OnboardingFlowActiveHandler)
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(activeHandler); }

    sys::Ref<Animations::ActiveHandler> activeHandler;
    std::string requiredOnboardingFlow;
    bool activateOnCompletion = true;

protected:
    void OnModelChanged(const sys::Ref<OnboardingFlowControllerDictionary>& model) override;
};

// The animation plays while enabled until the button's first tap, remembered under the key.
class PlayAnimationUntilButtonIsClicked : public engine::Behaviour {
public:
    PlayAnimationUntilButtonIsClicked() = default;
    PlayAnimationUntilButtonIsClicked(const PlayAnimationUntilButtonIsClicked& other)
        : sys::Object(other), engine::Behaviour(other), button(other.button), animation(other.animation),
          playerPrefsKey(other.playerPrefsKey) {}
    ENGINE_CLONEABLE(PlayAnimationUntilButtonIsClicked)
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(button);
        map.Remap(animation);
    }

    sys::Ref<engine::Button> button;
    sys::Ref<engine::Animation> animation;
    std::string playerPrefsKey;

    // The editor's defaults: the first button and animation on the object or its children.
    void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();
    std::optional<engine::UIEvent::Token> listener_;
};

} // namespace Kavo::Onboarding
