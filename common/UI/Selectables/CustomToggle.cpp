/*
 * Listens to its own value only while enabled and plays the matching look on each change. Start
 * applies the current value with zero duration, while later changes use transitionDuration and a
 * fresh cancellation source.
 */
#include "UI/Selectables/CustomToggle.h"

#include "system/Weakly.h"

namespace Kavo::Selectables::Presentation {

void CustomToggle::OnEnable() {
    engine::Toggle::OnEnable();
    valueSubscription_ =
        OnValueChangedAsObservable()->Subscribe(sys::Weakly(*this, &CustomToggle::OnValueChanged));
}

void CustomToggle::OnDisable() {
    // The subscription made in OnEnable ends here, so enabling again does not leave two listeners.
    engine::Toggle::OnDisable();
    StopListening();
    CancelTransition();
}

void CustomToggle::Start() {
    CancelTransition();
    Transition(IsOn(), 0.0f, {});
}

void CustomToggle::OnValueChanged(bool isOn) {
    // Quick flips of the toggle would otherwise leave two transitions writing the same look.
    CancelTransition();
    cancellationTokenSource_ = sys::MakeRef<tasks::CancellationTokenSource>();
    Transition(isOn, transitionDuration->Value(), cancellationTokenSource_->Token());
}

void CustomToggle::Transition(bool isOn, float duration, tasks::CancellationToken token) {
    // Without an animation the toggle still works and just shows no state look.
    if (!animation) {
        return;
    }
    if (isOn) {
        animation->TransitionToSelected(duration, std::move(token)).Forget();
    } else {
        animation->TransitionToNormal(duration, std::move(token)).Forget();
    }
}

void CustomToggle::CancelTransition() {
    if (cancellationTokenSource_) {
        cancellationTokenSource_->Cancel();
        cancellationTokenSource_ = nullptr;
    }
}

void CustomToggle::StopListening() {
    if (valueSubscription_) {
        valueSubscription_->Dispose();
        valueSubscription_ = nullptr;
    }
}

} // namespace Kavo::Selectables::Presentation
