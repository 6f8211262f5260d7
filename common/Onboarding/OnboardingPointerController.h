// The onboarding pointers that are active, keyed by their anchor, with the commands that add and
// remove one from a designer's asset.
#pragma once

#include "Onboarding/OnboardingPointer.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "ScriptableCommands/ScriptableCommand.h"
#include "rx/ReactiveDictionary.h"

#include <vector>

namespace Kavo::Onboarding {

using OnboardingPointerDictionary = rx::ReactiveDictionary<ReactiveTransform, sys::Ref<OnboardingPointer>>;

class OnboardingPointerController final : public sys::Object {
public:
    sys::Ref<rx::IReadOnlyReactiveDictionary<ReactiveTransform, sys::Ref<OnboardingPointer>>>
    ActivePointers() const {
        return activePointers_;
    }
    // An anchor that already has a pointer is an argument error.
    void AddPointer(const ReactiveTransform& sceneAnchor, float angleFromAnchor,
                    engine::Vector2 distanceFromAnchor, const std::string& text, bool blockOtherInput,
                    const std::vector<sys::Any>& textArguments = {});
    // An anchor without a pointer is a missing key.
    void RemovePointer(const ReactiveTransform& sceneAnchor);

private:
    std::vector<sys::Ref<OnboardingPointer>> pointerPool_;
    sys::Ref<OnboardingPointerDictionary> activePointers_ = sys::MakeRef<OnboardingPointerDictionary>();
};

class OnboardingPointerControllerReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<OnboardingPointerController> {};

using TransformAsset = ReactiveAssets::ReadOnlyReactiveAsset<engine::Transform>;

class AddOnboardingPointer final : public ScriptableCommands::ScriptableCommand {
public:
    sys::Ref<ReactiveAssets::ReadOnlyReactiveAsset<OnboardingPointerController>> controller;
    sys::Ref<TransformAsset> anchor;
    float angle = 0.0f;
    engine::Vector2 distanceFromAnchor{0.0f, 0.0f};
    std::string text;
    bool blockOtherInput = false;

    tasks::Task<> Run() override;
};

// Removes the anchor's pointer only if it has one.
class RemoveOnboardingPointer final : public ScriptableCommands::ScriptableCommand {
public:
    sys::Ref<ReactiveAssets::ReadOnlyReactiveAsset<OnboardingPointerController>> controller;
    sys::Ref<TransformAsset> anchor;

    tasks::Task<> Run() override;
};

} // namespace Kavo::Onboarding
