/*
 * Reads and writes palette colours by shade; both directions pass through IndexOf, so no shade
 * reaches the array unchecked.
 */
#include "ColorPalettes/ShadedColorConfig.h"

#include "system/Exceptions.h"

#include <string>

namespace Kavo::ColorPalettes {

namespace {

std::size_t IndexOf(ShadeType shade) {
    const auto value = static_cast<std::int32_t>(shade);
    // An enum with a fixed underlying type can carry any integer: 9 gives the last slot, while 10
    // or -1 throws.
    if (value < 0 || value >= ShadedColorConfig::ShadeCount) {
        throw sys::ArgumentOutOfRangeException(
            "Specified argument was out of the range of valid values. (Parameter "
            "'shade')\nActual value was " +
            std::to_string(value) + ".");
    }
    return static_cast<std::size_t>(value);
}

} // namespace

engine::Color ShadedColorConfig::Get(ShadeType shade) const {
    return Shades[IndexOf(shade)];
}

void ShadedColorConfig::Set(ShadeType shade, engine::Color color) {
    Shades[IndexOf(shade)] = color;
}

} // namespace Kavo::ColorPalettes
