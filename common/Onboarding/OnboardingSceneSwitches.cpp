/*
 * Switches scene objects and an animation by onboarding progress: a flow's completion, signals on
 * a bus, or a button click remembered in the player preferences. The flow-driven components find
 * their flow by key, throw if there is none, and follow its IsCompleted property. Subscriptions
 * and listeners are kept so that they can be ended with the component, its enabled period or its
 * model.
 */
#include "Onboarding/OnboardingSceneSwitches.h"

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "rx/Operators.h"
#include "system/Exceptions.h"

namespace Kavo::Onboarding {

sys::Ref<IOnboardingFlowController> FindFlow(const sys::Ref<FlowDictionaryAsset>& flows,
                                             const std::string& key) {
    auto dictionary = flows ? flows->Value() : nullptr;
    sys::Ref<IOnboardingFlowController> flow;
    // A missing asset, dictionary, key or flow all end in the same exception, so callers use the
    // result without a check.
    if (!dictionary || !dictionary->TryGetValue(key, flow) || !flow) {
        throw sys::KeyNotFoundException("The given key '" + key + "' was not present in the dictionary.");
    }
    return flow;
}

void ActivateGameObjectOnOnboardingFlowCompletion::Start() {
    auto flow = FindFlow(onboardingFlowControllers, onboardingFlowKey);
    std::weak_ptr<engine::Component> weak = weak_from_this();
    // The current value arrives on subscribing, so an unfinished flow hides the object straight
    // away.
    subscription_ = flow->IsCompleted()->Subscribe([weak](const bool& completed) {
        auto self = weak.lock();
        if (!self || !engine::Alive(self)) {
            return;
        }
        self->GetGameObject()->SetActive(completed);
        if (completed) {
            // Shown for good: nothing is left to follow.
            engine::Destroy(self);
        }
    });
}

// Ended here and not on disabling: the component sits on the object it hides, and would otherwise
// stop listening as soon as it had hidden it.
void ActivateGameObjectOnOnboardingFlowCompletion::OnDestroy() {
    if (subscription_) {
        subscription_->Dispose();
        subscription_ = nullptr;
    }
}

void EnableGameObjectOnOnboardingSignal::OnEnable() {
    subscriptions_.Clear();
    // Set before subscribing, so that a flow already completed can override it: a default of false
    // still ends as true.
    SetAll(isActiveByDefault);
    if (!enableWhenFlowIsCompletedKey.empty()) {
        auto flow = FindFlow(onboardingFlowControllers, enableWhenFlowIsCompletedKey);
        // Unfinished values are dropped, as they would otherwise have to be kept from undoing the
        // default or a signal.
        subscriptions_.Add(rx::Where(flow->IsCompleted(), [](bool completed) {
                               return completed;
                           })->Subscribe([this](const bool&) { SetAll(true); }));
    }
    auto bus = signalBus ? signalBus->Value() : nullptr;
    if (bus) {
        // A copy, so the filter keeps the key it was subscribed with even if the field changes.
        const std::string key = signalKey;
        subscriptions_.Add(
            rx::Where(bus->AsObservable<GameObjectActivationSignal>(),
                      [key](const GameObjectActivationSignal& signal) { return signal.Key() == key; })
                ->Subscribe([this](const GameObjectActivationSignal& signal) { SetAll(signal.IsActive()); }));
    }
}

void EnableGameObjectOnOnboardingSignal::OnDisable() {
    // Signals sent while disabled are missed, and the next enable starts again from the default.
    subscriptions_.Clear();
}

void EnableGameObjectOnOnboardingSignal::SetAll(bool active) {
    for (const auto& object : gameObjectsToEnable) {
        if (engine::Alive(object)) {
            object->SetActive(active);
        }
    }
}

void OnboardingFlowActiveHandler::OnModelChanged(const sys::Ref<OnboardingFlowControllerDictionary>& model) {
    sys::Ref<IOnboardingFlowController> flow;
    if (!model->TryGetValue(requiredOnboardingFlow, flow) || !flow) {
        throw sys::KeyNotFoundException("The given key '" + requiredOnboardingFlow +
                                        "' was not present in the dictionary.");
    }
    std::weak_ptr<engine::Component> weak = weak_from_this();
    ModelSubscriptions().Add(flow->IsCompleted()->Subscribe([weak](const bool& completed) {
        auto self = std::static_pointer_cast<OnboardingFlowActiveHandler>(weak.lock());
        if (self && engine::Alive(self->activeHandler)) {
            // With activateOnCompletion false the comparison turns round: the object is active
            // until the flow completes, then inactive.
            self->activeHandler->SetActive(completed == self->activateOnCompletion);
        }
    }));
}

void PlayAnimationUntilButtonIsClicked::Reset() {
    // The argument true includes inactive children in the search.
    button = GetGameObject()->GetComponentInChildren<engine::Button>(true);
    animation = GetGameObject()->GetComponentInChildren<engine::Animation>(true);
}

void PlayAnimationUntilButtonIsClicked::OnEnable() {
    const auto stored = engine::PlayerPrefs::GetInt(playerPrefsKey, 0);
    // The handle guards against registering the same click twice.
    if (button && !listener_) {
        listener_ = button->OnClick().AddListener([this] { OnClick(); });
    }
    // A stored 1 means the button was clicked before. With nothing stored the value is 0, so the
    // animation plays.
    if (stored != 1 && animation) {
        animation->Play();
    }
}

void PlayAnimationUntilButtonIsClicked::OnClick() {
    engine::PlayerPrefs::SetInt(playerPrefsKey, 1);
    if (animation) {
        animation->Stop();
    }
}

void PlayAnimationUntilButtonIsClicked::OnDisable() {
    if (button && listener_) {
        // The listener captures this, so it must not outlast the component. Resetting the handle
        // lets the next OnEnable register again.
        button->OnClick().RemoveListener(*listener_);
    }
    listener_.reset();
    if (animation) {
        animation->Stop();
    }
}

} // namespace Kavo::Onboarding
