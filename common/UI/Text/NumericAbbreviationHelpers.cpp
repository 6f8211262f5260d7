/*
 * Amounts below 10000, negatives included, are written in full; larger ones are divided by 1000,
 * so 12345 becomes 12.345 and shows as 12.3k.
 */
#include "UI/Text/NumericAbbreviationHelpers.h"

#include "system/NumberFormatting.h"

namespace Kavo::UI {

std::string NumericAbbreviationHelpers::AbbreviateTo10k(std::int32_t amount) {
    if (amount < 10000) {
        return sys::ToString(amount);
    }
    const float thousands = static_cast<float>(amount) / 1000.0f;
    return sys::ToString(thousands, "0.#") + "k";
}

} // namespace Kavo::UI
