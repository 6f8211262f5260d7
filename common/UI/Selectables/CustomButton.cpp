/*
 * Turns selection states into animation runs and hands each state on to linked buttons. Every
 * accepted change cancels the running transition before it starts the next, so two never drive the
 * same animation from this button. Disabling the button cancels as well, leaving the look where it
 * was.
 */
#include "UI/Selectables/CustomButton.h"

#include "system/Exceptions.h"

#include <string>

namespace Kavo::Selectables::Presentation {

void CustomButton::Start() {
    // The state already equals the initial Normal, so without ignorePreviousState this call would
    // return early and the first look would never be applied.
    DoStateTransition(currentState_, true, true);
}

void CustomButton::OnDisable() {
    engine::Button::OnDisable();
    CancelTransition();
}

void CustomButton::OnDestroy() {
    engine::Button::OnDestroy();
    // Buttons that list each other would otherwise keep each other alive.
    otherButtonsToTransition.clear();
}

void CustomButton::CancelTransition() {
    if (cancellationTokenSource_) {
        cancellationTokenSource_->Cancel();
        // Dropping the source makes a second cancel do nothing.
        cancellationTokenSource_ = nullptr;
    }
}

void CustomButton::DoStateTransition(engine::SelectionState state, bool instant, bool ignorePreviousState) {
    // Comes before all other work: in a ring A, B, A the call that returns to A ends here, without
    // a second animation or event.
    if (passingOn_) {
        return;
    }
    const auto value = static_cast<int>(state);
    // Checked before anything changes, so a bad value leaves the state and the running transition
    // as they were.
    if (value < 0 || value > static_cast<int>(engine::SelectionState::Disabled)) {
        throw sys::ArgumentOutOfRangeException("Specified argument was out of the range of valid values. "
                                               "(Parameter 'state')\nActual value was " +
                                               std::to_string(value) + ".");
    }
    if (state == currentState_ && !ignorePreviousState) {
        return;
    }
    currentState_ = state;
    CancelTransition();
    cancellationTokenSource_ = sys::MakeRef<tasks::CancellationTokenSource>();
    if (state == engine::SelectionState::Pressed) {
        onPointerDown_.Invoke();
    }
    if (animation) {
        const float duration = instant ? 0.0f : transitionDuration->Value();
        const auto token = cancellationTokenSource_->Token();
        switch (state) {
        case engine::SelectionState::Normal:
            animation->TransitionToNormal(duration, token).Forget();
            break;
        case engine::SelectionState::Highlighted:
            animation->TransitionToHighlighted(duration, token).Forget();
            break;
        case engine::SelectionState::Pressed:
            animation->TransitionToPressed(duration, token).Forget();
            break;
        case engine::SelectionState::Selected:
            animation->TransitionToSelected(duration, token).Forget();
            break;
        case engine::SelectionState::Disabled:
            animation->TransitionToDisabled(duration, token).Forget();
            break;
        }
    }
    passingOn_ = true;
    // Clears the flag even when a linked button throws; otherwise this button would ignore every
    // later state.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{passingOn_};
    for (const auto& other : otherButtonsToTransition) {
        if (engine::Alive(other)) {
            // Linked buttons are forced, so they replay the state even if they are already in it.
            other->DoStateTransition(state, instant, true);
        }
    }
}

} // namespace Kavo::Selectables::Presentation
