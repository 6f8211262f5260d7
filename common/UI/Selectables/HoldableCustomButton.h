// A custom button that repeats its click while held: after holdTimeCurve(k) seconds of scaled
// time for the next click, k growing by one every heldAmountMaxCurve repeats.
#pragma once

#include "UI/Selectables/CustomButton.h"
#include "rx/ReactiveProperty.h"
#include "tween/AnimationCurve.h"

#include <cstdint>

namespace Kavo::Selectables::Presentation {

// The designer-set fields of HoldableCustomButton, copied whole with its object.
struct HoldableCustomButtonSettings {
    std::int32_t heldAmountMaxCurve = 10;
    tween::AnimationCurve holdTimeCurve = tween::AnimationCurve::Constant(0.0f, 1.0f, 0.5f);
    bool operator==(const HoldableCustomButtonSettings&) const = default;
};

class HoldableCustomButton : public CustomButton, public HoldableCustomButtonSettings {
public:
    HoldableCustomButton() = default;
    HoldableCustomButton(const HoldableCustomButton& other)
        : sys::Object(other), CustomButton(other), HoldableCustomButtonSettings(other) {}
    ENGINE_CLONEABLE(HoldableCustomButton)
    const HoldableCustomButtonSettings& Settings() const { return *this; }
    void SetSettings(const HoldableCustomButtonSettings& settings) {
        static_cast<HoldableCustomButtonSettings&>(*this) = settings;
    }

    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsHeld() const { return isHeld_; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Release();

    sys::Ref<rx::ReactiveProperty<bool>> isHeld_ = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    float timer_ = 0.0f;
    std::int32_t holdClickCount_ = 0;
};

} // namespace Kavo::Selectables::Presentation
