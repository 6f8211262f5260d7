// A bar that shows a fraction by the width of a masked rectangle, resized with an out-cubic ease
// over a time that follows the share of the range to travel.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "tween/AnimationCurve.h"
#include "tween/Tween.h"

#include <memory>

namespace Kavo::UI {

class MaskFillBar : public ReactiveAssets::ReactiveAssetReferenceComponent<float> {
public:
    sys::Ref<engine::RectTransform> target;
    // Width at 0 and at 1.
    engine::Vector2 widthRange{0.0f, 100.0f};
    // Seconds as a function of the width change as a share of the range.
    tween::AnimationCurve durationByDelta = tween::AnimationCurve::Constant(0.0f, 1.0f, 0.3f);

protected:
    void OnDestroy() override;
    void OnModelChanged(const float& model) override;

private:
    void Stop();

    std::shared_ptr<tween::Tween> sequence_;
};

} // namespace Kavo::UI
