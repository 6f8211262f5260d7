/*
 * Maps NaN and the two infinities to fixed texts and back, with both directions sharing the same
 * three constants so that they cannot drift apart.
 */
#include "system/NonFiniteText.h"

#include <cmath>
#include <limits>

namespace sys {

namespace {
constexpr const char* NaNText = "NaN";
constexpr const char* InfinityText = "Infinity";
constexpr const char* MinusInfinityText = "-Infinity";
} // namespace

const char* NonFiniteText(double value) {
    if (std::isnan(value)) {
        return NaNText;
    }
    if (std::isinf(value)) {
        return value > 0 ? InfinityText : MinusInfinityText;
    }
    return nullptr;
}

// The match is exact, including case. On false, `value` is left as it was.
bool TryParseNonFiniteText(std::string_view text, double& value) {
    if (text == NaNText) {
        value = std::numeric_limits<double>::quiet_NaN();
    } else if (text == InfinityText) {
        value = std::numeric_limits<double>::infinity();
    } else if (text == MinusInfinityText) {
        value = -std::numeric_limits<double>::infinity();
    } else {
        return false;
    }
    return true;
}

} // namespace sys
