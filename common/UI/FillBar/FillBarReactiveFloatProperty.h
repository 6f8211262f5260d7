// A pivot bar whose slide time follows the distance to travel, with an optional mapping of the
// model to the fraction and an option to hide the bar's visuals while full.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tween/AnimationCurve.h"
#include "tween/Sequence.h"

#include <memory>
#include <vector>

namespace Kavo::UI {

class FillBarReactiveFloatProperty : public ReactiveAssets::ReactiveAssetReferenceComponent<float> {
public:
    sys::Ref<engine::RectTransform> fillBarTransform;
    std::vector<sys::Ref<engine::Graphic>> flashGraphics;
    float emptyPivotX = 1.0f;
    float fullPivotX = 0.0f;
    // Seconds as a function of the pivot distance.
    tween::AnimationCurve changeAnimationCurveByDelta = tween::AnimationCurve::Constant(0.0f, 1.0f, 0.4f);
    bool hideIfFull = false;
    sys::Ref<engine::GameObject> visuals;
    bool overrideMapping = false;
    tween::AnimationCurve mappingCurve = tween::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    bool IsAnimating() const { return animationSequence_ && animationSequence_->IsActive(); }

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void OnModelChanged(const float& model) override;

private:
    std::shared_ptr<tween::Sequence> animationSequence_;
    bool setSinceEnabled_ = false;
};

} // namespace Kavo::UI
