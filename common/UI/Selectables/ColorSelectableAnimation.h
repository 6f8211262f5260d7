// Blends graphics' colours (all four channels) towards each state's shaded colour.
#pragma once

#include "ColorPalettes/ShadedColor.h"
#include "UI/Selectables/SelectableAnimation.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace Kavo::Selectables::Presentation {

// The normal state's colour replaces this one when IsEnabled is false.
struct ColorSelectableAnimationConfig : SelectableAnimationStateConfig {
    ColorPalettes::ShadedColor Color;
};

class ColorSelectableAnimation : public SelectableAnimation<ColorSelectableAnimationConfig> {
public:
    using Config = ColorSelectableAnimationConfig;

    // Entries that are no longer alive are skipped, both when recording and when blending.
    std::vector<sys::Ref<engine::Graphic>> graphics;

protected:
    void OnStartAnimation() override;
    void Sample(float t, const Config& config) override;

private:
    // Start colours by index in graphics, refreshed at the start of each transition.
    std::vector<engine::Color> startColors_;
};

} // namespace Kavo::Selectables::Presentation
