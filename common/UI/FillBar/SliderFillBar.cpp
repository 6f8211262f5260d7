/*
 * Shows an amount as slider, text and colour, either at once or through a tween that calls
 * SetTextAndSlider at each step. The count starts from oldAmount_, which OnModelChanged replaces
 * only after the display call. Starting a count or destroying the component first finishes the
 * running one at its end value.
 */
#include "UI/FillBar/SliderFillBar.h"

#include "engine/tweening/TweenShortcuts.h"
#include "system/Format.h"

#include <cmath>

namespace Kavo::UI {

void SliderFillBar::OnDestroy() {
    CompleteTween();
    ReactiveAssetReferenceComponent<float>::OnDestroy();
}

void SliderFillBar::CompleteTween() {
    if (tween_) {
        // Moved out first, so tween_ is already empty if finishing the tween leads back into this
        // class.
        auto running = std::move(tween_);
        running->Kill(true);
    }
}

void SliderFillBar::Colour(float amount) {
    const engine::Color color = amount >= static_cast<float>(maxAmount) ? filledColor : fillingColor;
    for (const auto& g : fillGraphics) {
        if (engine::Alive(g)) {
            g->SetColor(color);
        }
    }
}

void SliderFillBar::OnModelChanged(const float& model) {
    Colour(model);
    if (animateDuration > 0.0f) {
        SetAnimate(model, 0.0f);
    } else {
        SetTextAndSlider(model);
    }
    oldAmount_ = model;
}

void SliderFillBar::SetAnimate(float newAmount, float delayInSeconds) {
    CompleteTween();
    // Chosen by the target, so the colour changes when the count starts and not when it arrives.
    Colour(newAmount);
    // Shows the starting amount during the delay, before the tween writes anything.
    SetTextAndSlider(oldAmount_);
    std::weak_ptr<engine::Component> weak = weak_from_this();
    // Shared by the getter and the setter, which both outlive this call.
    auto value = std::make_shared<float>(oldAmount_);
    auto count = engine::DOFloat([value] { return *value; },
                                 [weak, value](float a) {
                                     *value = a;
                                     if (auto self = weak.lock()) {
                                         static_cast<SliderFillBar&>(*self).SetTextAndSlider(a);
                                     }
                                 },
                                 newAmount, animateDuration);
    count->SetEase(tween::Ease::OutQuad);
    count->SetDelay(delayInSeconds);
    engine::SetLink(count, sys::Ref<engine::Component>(shared_from_this()));
    tween_ = count;
}

void SliderFillBar::SetTextAndSlider(float currentAmount) {
    if (textView) {
        // An amount of 7.8 out of 10 reads 7/10 while the slider stands at 0.78.
        textView->Set(
            overrideTextToMax
                ? std::string("MAX")
                : sys::Format("{0}/{1}", static_cast<std::int32_t>(std::floor(currentAmount)), maxAmount),
            0);
    }
    if (slider) {
        slider->SetValue(currentAmount / static_cast<float>(maxAmount));
    }
}

} // namespace Kavo::UI
