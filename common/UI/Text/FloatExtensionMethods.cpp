/*
 * Turns a float into a whole amount that fits 32 bits, then leaves the text to the integer
 * version. Flooring goes downwards for negatives too: 1234.9 gives 1234 and -1.5 gives -2.
 */
#include "UI/Text/FloatExtensionMethods.h"

#include "UI/Text/IntExtensionMethods.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Kavo::UI {

std::string FloatExtensionMethods::ToAbbreviatedCurrencyString(float amount, float monoSpace) {
    // Saturated rather than left to an undefined conversion for amounts beyond the int range.
    const double floored = std::floor(static_cast<double>(amount));
    // Stays 0 for NaN, which fails both range comparisons and the last check.
    std::int32_t whole = 0;
    if (floored >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        whole = std::numeric_limits<std::int32_t>::max();
    } else if (floored <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        whole = std::numeric_limits<std::int32_t>::min();
    } else if (!std::isnan(floored)) {
        whole = static_cast<std::int32_t>(floored);
    }
    return IntExtensionMethods::ToAbbreviatedCurrencyString(whole, monoSpace);
}

} // namespace Kavo::UI
