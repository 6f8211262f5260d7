/*
 * Shows a value by moving the fill's pivot, at once in the first frame after enabling and with a
 * slide later. The one current slide is held in animationSequence_ and killed before the next
 * movement and on destruction.
 */
#include "UI/FillBar/FillBar.h"

#include "UI/FillBar/detail/PivotSlide.h"
#include "tasks/Awaitables.h"

namespace Kavo::UI {

void FillBar::OnEnable() {
    // Raised before the base call, so a value delivered during it is set without a slide.
    isFirstFrameSinceEnabled_ = true;
    ReactiveAssetReferenceComponent<float>::OnEnable();
    StartRoutine(EndFirstFrame());
}

engine::Routine FillBar::EndFirstFrame() {
    co_await tasks::Yield(tasks::PlayerLoopTiming::EndOfFrame);
    isFirstFrameSinceEnabled_ = false;
}

void FillBar::OnDestroy() {
    detail::Kill(animationSequence_);
    ReactiveAssetReferenceComponent<float>::OnDestroy();
}

void FillBar::OnValidate() {
    if (fillBarTransform) {
        detail::SetPivotX(*fillBarTransform, detail::PivotTarget(emptyPivotX, fullPivotX, fillValue));
    }
}

bool FillBar::IsAnimating() const {
    return animationSequence_ && animationSequence_->IsActive();
}

void FillBar::OnModelChanged(const float& model) {
    const float target = detail::PivotTarget(emptyPivotX, fullPivotX, model);
    if (isFirstFrameSinceEnabled_) {
        detail::Kill(animationSequence_);
        detail::SetPivotX(*fillBarTransform, target);
        return;
    }
    // The old slide must end first, or two would move the same pivot towards different targets.
    detail::Kill(animationSequence_);
    animationSequence_ = detail::PivotSlide(fillBarTransform, target, changeAnimationDuration, flashGraphics,
                                            changeAnimationDuration, shared_from_this());
}

} // namespace Kavo::UI
