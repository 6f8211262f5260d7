// A designer palette: ten shades of one hue, 50 (lightest) to 900, each opaque white until set.
#pragma once

#include "engine/Asset.h"
#include "engine/math/Color.h"

#include <array>
#include <cstdint>

namespace Kavo::ColorPalettes {

enum class ShadeType : std::int32_t {
    Shade50 = 0,
    Shade100 = 1,
    Shade200 = 2,
    Shade300 = 3,
    Shade400 = 4,
    Shade500 = 5,
    Shade600 = 6,
    Shade700 = 7,
    Shade800 = 8,
    Shade900 = 9,
};

class ShadedColorConfig : public engine::Asset {
public:
    static constexpr int ShadeCount = 10;

    std::int32_t SortIndex = 0;
    std::array<engine::Color, ShadeCount> Shades{
        engine::Color::white(), engine::Color::white(), engine::Color::white(), engine::Color::white(),
        engine::Color::white(), engine::Color::white(), engine::Color::white(), engine::Color::white(),
        engine::Color::white(), engine::Color::white()};

    // ArgumentOutOfRangeException on "shade" for a value outside 0 ... 9.
    engine::Color Get(ShadeType shade) const;
    void Set(ShadeType shade, engine::Color color);
};

} // namespace Kavo::ColorPalettes
