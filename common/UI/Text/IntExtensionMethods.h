// Currency counters of whole amounts: the abbreviated amount with every character at one advance
// of `monoSpace` em, so the counter does not jitter while it changes.
#pragma once

#include <cstdint>
#include <string>

namespace Kavo::UI {

class IntExtensionMethods {
public:
    static std::string ToAbbreviatedCurrencyString(std::int32_t amount, float monoSpace);
};

} // namespace Kavo::UI
