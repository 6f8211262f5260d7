/*
 * Each model change ends the running resize and starts another from the width the bar has at that
 * moment, so a change in mid-travel carries on without a jump.
 */
#include "UI/FillBar/MaskFillBar.h"

#include "engine/math/Mathf.h"
#include "engine/tweening/TweenShortcuts.h"

#include <cmath>

namespace Kavo::UI {

void MaskFillBar::OnDestroy() {
    Stop();
    ReactiveAssetReferenceComponent<float>::OnDestroy();
}

void MaskFillBar::Stop() {
    if (sequence_) {
        sequence_->Kill();
        sequence_ = nullptr;
    }
}

void MaskFillBar::OnModelChanged(const float& model) {
    Stop();
    const float range = widthRange.y - widthRange.x;
    const float width = widthRange.x + engine::Mathf::Clamp01(model) * range;
    const engine::Vector2 size = target->SizeDelta();
    // An empty range has nothing to travel (and is not a supported set-up).
    const float share = range != 0.0f ? std::fabs(size.x - width) / range : 0.0f;
    const float duration = durationByDelta.Evaluate(share);
    auto resize = engine::DOSizeDelta(target, engine::Vector2{width, size.y}, duration);
    resize->SetEase(tween::Ease::OutCubic);
    engine::SetLink(resize, sys::Ref<engine::Component>(shared_from_this()));
    sequence_ = resize;
}

} // namespace Kavo::UI
