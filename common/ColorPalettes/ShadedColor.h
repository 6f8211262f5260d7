// One shade of one palette, as a designer picks it; without a palette it is opaque white.
#pragma once

#include "ColorPalettes/ShadedColorConfig.h"

namespace Kavo::ColorPalettes {

struct ShadedColor {
    ShadedColor() = default;
    ShadedColor(sys::Ref<ShadedColorConfig> config, ShadeType shade)
        : Config(std::move(config)), Shade(shade) {}

    sys::Ref<ShadedColorConfig> Config;
    ShadeType Shade = ShadeType::Shade50;

    engine::Color Value() const { return Config ? Config->Get(Shade) : engine::Color::white(); }
    bool operator==(const ShadedColor&) const = default;
};

} // namespace Kavo::ColorPalettes
