/*
 * Turns each model value into a pivot target and reads the slide time from the curve at the
 * distance still to travel. The first value applied after enabling, or one whose time is not above
 * 0, moves the bar without a slide.
 */
#include "UI/FillBar/FillBarReactiveFloatProperty.h"

#include "UI/FillBar/detail/PivotSlide.h"

#include <cmath>
#include <limits>

namespace Kavo::UI {

void FillBarReactiveFloatProperty::OnEnable() {
    // Cleared before the base call, so a value arriving during that call already counts as the
    // first.
    setSinceEnabled_ = false;
    ReactiveAssetReferenceComponent<float>::OnEnable();
}

void FillBarReactiveFloatProperty::OnDestroy() {
    detail::Kill(animationSequence_);
    ReactiveAssetReferenceComponent<float>::OnDestroy();
}

void FillBarReactiveFloatProperty::OnModelChanged(const float& model) {
    if (hideIfFull && model >= 1.0f) {
        if (visuals) {
            visuals->SetActive(false);
        }
        return;
    }
    if (visuals && !visuals->ActiveSelf()) {
        visuals->SetActive(true);
    }
    const float fraction = overrideMapping ? mappingCurve.Evaluate(model) : model;
    const float target = detail::PivotTarget(emptyPivotX, fullPivotX, fraction);
    // With pivots 1 and 0, a fraction of 0.25 gives a target of 0.75; from a pivot of 1 the curve
    // is read at 0.25.
    float duration = changeAnimationCurveByDelta.Evaluate(std::fabs(target - fillBarTransform->Pivot().x));
    if (!setSinceEnabled_) {
        setSinceEnabled_ = true;
        duration = 0.0f;
    }
    // Ended on both paths below, or an older slide would go on writing over the new pivot.
    detail::Kill(animationSequence_);
    if (duration < std::numeric_limits<float>::denorm_min()) {
        detail::SetPivotX(*fillBarTransform, target);
        return;
    }
    animationSequence_ = detail::PivotSlide(fillBarTransform, target, duration, flashGraphics,
                                            duration * 2.0f, shared_from_this());
}

} // namespace Kavo::UI
