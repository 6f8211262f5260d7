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

// The designer-set fields of ActivateGameObjectOnOnboardingFlowCompletion, copied whole with its object.
struct ActivateGameObjectOnOnboardingFlowCompletionSettings {
    sys::Ref<FlowDictionaryAsset> onboardingFlowControllers;
    std::string onboardingFlowKey;
    bool operator==(const ActivateGameObjectOnOnboardingFlowCompletionSettings&) const = default;
};

// Hides its object until the flow completes, then shows it and removes itself.
class ActivateGameObjectOnOnboardingFlowCompletion
    : public engine::Behaviour,
      public ActivateGameObjectOnOnboardingFlowCompletionSettings {
public:
    ActivateGameObjectOnOnboardingFlowCompletion() = default;
    ActivateGameObjectOnOnboardingFlowCompletion(const ActivateGameObjectOnOnboardingFlowCompletion& other)
        : sys::Object(other), engine::Behaviour(other),
          ActivateGameObjectOnOnboardingFlowCompletionSettings(other) {}
    ENGINE_CLONEABLE(ActivateGameObjectOnOnboardingFlowCompletion)
    const ActivateGameObjectOnOnboardingFlowCompletionSettings& Settings() const { return *this; }
    void SetSettings(const ActivateGameObjectOnOnboardingFlowCompletionSettings& settings) {
        static_cast<ActivateGameObjectOnOnboardingFlowCompletionSettings&>(*this) = settings;
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    sys::Ref<rx::IDisposable> subscription_;
};

// The designer-set fields of EnableGameObjectOnOnboardingSignal, copied whole with its object.
struct EnableGameObjectOnOnboardingSignalSettings {
    sys::Ref<FlowDictionaryAsset> onboardingFlowControllers;
    sys::Ref<ReactiveAssets::ReadOnlyReactiveAsset<SignalBus::ISignalBus>> signalBus;
    std::string signalKey;
    bool isActiveByDefault = false;
    std::string enableWhenFlowIsCompletedKey;
    std::vector<sys::Ref<engine::GameObject>> gameObjectsToEnable;
    bool operator==(const EnableGameObjectOnOnboardingSignalSettings&) const = default;
};

class EnableGameObjectOnOnboardingSignal : public engine::Behaviour,
                                           public EnableGameObjectOnOnboardingSignalSettings {
public:
    EnableGameObjectOnOnboardingSignal() = default;
    EnableGameObjectOnOnboardingSignal(const EnableGameObjectOnOnboardingSignal& other)
        : sys::Object(other), engine::Behaviour(other), EnableGameObjectOnOnboardingSignalSettings(other) {}
    ENGINE_CLONEABLE(EnableGameObjectOnOnboardingSignal)
    const EnableGameObjectOnOnboardingSignalSettings& Settings() const { return *this; }
    void SetSettings(const EnableGameObjectOnOnboardingSignalSettings& settings) {
        static_cast<EnableGameObjectOnOnboardingSignalSettings&>(*this) = settings;
    }
    void RemapReferences(const engine::CloneMap& map) override {
        for (auto& object : gameObjectsToEnable) {
            map.Remap(object);
        }
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetAll(bool active);
    rx::CompositeDisposable subscriptions_;
};

// The designer-set fields of OnboardingFlowActiveHandler, copied whole with its object.
struct OnboardingFlowActiveHandlerSettings {
    sys::Ref<Animations::ActiveHandler> activeHandler;
    std::string requiredOnboardingFlow;
    bool activateOnCompletion = true;
    bool operator==(const OnboardingFlowActiveHandlerSettings&) const = default;
};

// Shows the handler after the flow's completion (activateOnCompletion) or until it.
class OnboardingFlowActiveHandler
    : public ReactiveAssets::ReactiveAssetReferenceComponent<OnboardingFlowControllerDictionary>,
      public OnboardingFlowActiveHandlerSettings {
public:
    OnboardingFlowActiveHandler() = default;
    OnboardingFlowActiveHandler(const OnboardingFlowActiveHandler& other)
        : sys::Object(other), ReactiveAssetReferenceComponent<OnboardingFlowControllerDictionary>(other),
          OnboardingFlowActiveHandlerSettings(other) {}
    ENGINE_CLONEABLE(OnboardingFlowActiveHandler)
    const OnboardingFlowActiveHandlerSettings& Settings() const { return *this; }
    void SetSettings(const OnboardingFlowActiveHandlerSettings& settings) {
        static_cast<OnboardingFlowActiveHandlerSettings&>(*this) = settings;
    }
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(activeHandler); }

protected:
    void OnModelChanged(const sys::Ref<OnboardingFlowControllerDictionary>& model) override;
};

// The designer-set fields of PlayAnimationUntilButtonIsClicked, copied whole with its object.
struct PlayAnimationUntilButtonIsClickedSettings {
    sys::Ref<engine::Button> button;
    sys::Ref<engine::Animation> animation;
    std::string playerPrefsKey;
    bool operator==(const PlayAnimationUntilButtonIsClickedSettings&) const = default;
};

// The animation plays while enabled until the button's first tap, remembered under the key.
class PlayAnimationUntilButtonIsClicked : public engine::Behaviour,
                                          public PlayAnimationUntilButtonIsClickedSettings {
public:
    PlayAnimationUntilButtonIsClicked() = default;
    PlayAnimationUntilButtonIsClicked(const PlayAnimationUntilButtonIsClicked& other)
        : sys::Object(other), engine::Behaviour(other), PlayAnimationUntilButtonIsClickedSettings(other) {}
    ENGINE_CLONEABLE(PlayAnimationUntilButtonIsClicked)
    const PlayAnimationUntilButtonIsClickedSettings& Settings() const { return *this; }
    void SetSettings(const PlayAnimationUntilButtonIsClickedSettings& settings) {
        static_cast<PlayAnimationUntilButtonIsClickedSettings&>(*this) = settings;
    }
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(button);
        map.Remap(animation);
    }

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
