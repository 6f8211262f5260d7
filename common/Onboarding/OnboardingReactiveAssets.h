// The reactive assets through which scene components and presenters find the onboarding's
// flows and services, and the signal that flows fire to switch scene objects.
#pragma once

#include "Onboarding/IOnboardingFlowController.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "rx/ReactiveDictionary.h"

#include <string>
#include <utility>

namespace Kavo::Onboarding {

using OnboardingFlowControllerDictionary =
    rx::IReadOnlyReactiveDictionary<std::string, sys::Ref<IOnboardingFlowController>>;

class OnboardingFlowContollerDictionaryReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<OnboardingFlowControllerDictionary> {};

// Carried on the signal bus: every object switched by `Key` becomes active or not.
struct GameObjectActivationSignal {
    GameObjectActivationSignal(std::string key, bool isActive) : key_(std::move(key)), isActive_(isActive) {}
    const std::string& Key() const { return key_; }
    bool IsActive() const { return isActive_; }

private:
    std::string key_;
    bool isActive_;
};

} // namespace Kavo::Onboarding
