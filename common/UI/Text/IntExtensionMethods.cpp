/*
 * Wraps the abbreviated amount in a rich-text mspace tag, whose width is given in em by monoSpace.
 */
#include "UI/Text/IntExtensionMethods.h"

#include "UI/Text/NumericAbbreviationHelpers.h"
#include "system/Format.h"

namespace Kavo::UI {

std::string IntExtensionMethods::ToAbbreviatedCurrencyString(std::int32_t amount, float monoSpace) {
    return sys::Format("<mspace={0}em>{1}</mspace>", monoSpace,
                       NumericAbbreviationHelpers::AbbreviateTo10k(amount));
}

} // namespace Kavo::UI
