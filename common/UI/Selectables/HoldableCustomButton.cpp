/*
 * A press starts a hold, Update turns it into repeated clicks, and release or disabling ends it
 * and resets the count.
 */
#include "UI/Selectables/HoldableCustomButton.h"

#include "engine/Time.h"

namespace Kavo::Selectables::Presentation {

void HoldableCustomButton::OnPointerDown(engine::PointerEventData& eventData) {
    CustomButton::OnPointerDown(eventData);
    if (IsActiveAndEnabled() && IsInteractable()) {
        isHeld_->SetValue(true);
    }
}

void HoldableCustomButton::OnPointerUp(engine::PointerEventData& eventData) {
    CustomButton::OnPointerUp(eventData);
    Release();
}

void HoldableCustomButton::OnDisable() {
    CustomButton::OnDisable();
    Release();
}

void HoldableCustomButton::Release() {
    isHeld_->SetValue(false);
    timer_ = 0.0f;
    holdClickCount_ = 0;
}

void HoldableCustomButton::Update() {
    CustomButton::Update();
    if (!isHeld_->Value()) {
        return;
    }
    timer_ += engine::Time::DeltaTime();
    // Integer division: with 10 per step, repeats 0 to 9 give k 0 and repeat 10 gives k 1. Zero is
    // caught to avoid dividing by it.
    const std::int32_t k = heldAmountMaxCurve == 0 ? 0 : holdClickCount_ / heldAmountMaxCurve;
    if (timer_ >= holdTimeCurve.Evaluate(static_cast<float>(k))) {
        OnClick().Invoke();
        // Time beyond the interval is dropped, so a frame gives at most one click.
        timer_ = 0.0f;
        holdClickCount_ += 1;
    }
}

} // namespace Kavo::Selectables::Presentation
