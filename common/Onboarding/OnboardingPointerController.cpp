/*
 * Adds and removes pointers in a reactive dictionary keyed by anchor, reusing removed objects
 * through a pool, and runs two commands that do the same from assets. The commands look up the
 * controller when they run and finish before returning. Adding demands a controller, while
 * removing does nothing if the controller or the pointer is absent.
 */
#include "Onboarding/OnboardingPointerController.h"

#include "system/Exceptions.h"

namespace Kavo::Onboarding {

void OnboardingPointerController::AddPointer(const ReactiveTransform& sceneAnchor, float angleFromAnchor,
                                             engine::Vector2 distanceFromAnchor, const std::string& text,
                                             bool blockOtherInput,
                                             const std::vector<sys::Any>& textArguments) {
    // Checked before the pool is touched, so a refused add uses up no object.
    if (activePointers_->ContainsKey(sceneAnchor)) {
        throw sys::ArgumentException("An item with the same key has already been added.");
    }
    sys::Ref<OnboardingPointer> pointer;
    if (pointerPool_.empty()) {
        pointer = sys::MakeRef<OnboardingPointer>();
    } else {
        pointer = pointerPool_.back();
        pointerPool_.pop_back();
    }
    // Comes before Add because a subscriber may draw the pointer as soon as it is published.
    pointer->Set(sceneAnchor, angleFromAnchor, distanceFromAnchor, text, blockOtherInput, textArguments);
    activePointers_->Add(sceneAnchor, pointer);
}

void OnboardingPointerController::RemovePointer(const ReactiveTransform& sceneAnchor) {
    sys::Ref<OnboardingPointer> pointer;
    if (!activePointers_->TryGetValue(sceneAnchor, pointer)) {
        throw sys::KeyNotFoundException("The given key was not present in the dictionary.");
    }
    activePointers_->Remove(sceneAnchor);
    pointerPool_.push_back(pointer);
}

tasks::Task<> AddOnboardingPointer::Run() {
    auto target = controller ? controller->Value() : nullptr;
    if (!target) {
        throw sys::InvalidOperationException("No onboarding pointer controller is bound.");
    }
    // No text arguments are passed, so the command's text is shown without placeholder formatting.
    target->AddPointer(anchor, angle, distanceFromAnchor, text, blockOtherInput);
    return tasks::Task<>::CompletedTask();
}

tasks::Task<> RemoveOnboardingPointer::Run() {
    auto target = controller ? controller->Value() : nullptr;
    if (target && target->ActivePointers()->ContainsKey(anchor)) {
        target->RemovePointer(anchor);
    }
    return tasks::Task<>::CompletedTask();
}

} // namespace Kavo::Onboarding
