// A slider that shows an amount out of a maximum, with "amount/max" (or "MAX") text and colours
// for filling and filled; changes count up or down over animateDuration.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "UI/Text/TextView.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "tween/Tween.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Kavo::UI {

class SliderFillBar : public ReactiveAssets::ReactiveAssetReferenceComponent<float> {
public:
    sys::Ref<engine::Slider> slider;
    sys::Ref<TextView> textView;
    engine::Color fillingColor = engine::Color::white();
    engine::Color filledColor = engine::Color::white();
    std::vector<sys::Ref<engine::Graphic>> fillGraphics;
    // 0 or less: no animation.
    float animateDuration = 0.0f;
    std::int32_t maxAmount = 1;
    bool overrideTextToMax = false;

    void SetAnimate(float newAmount, float delayInSeconds);
    void SetTextAndSlider(float currentAmount);

protected:
    void OnDestroy() override;
    void OnModelChanged(const float& model) override;

private:
    void Colour(float amount);
    void CompleteTween();

    float oldAmount_ = 0.0f;
    std::shared_ptr<tween::Tween> tween_;
};

} // namespace Kavo::UI
