// Currency counters of float amounts: rounded down to a whole amount, then shown as whole
// amounts are.
#pragma once

#include <string>

namespace Kavo::UI {

class FloatExtensionMethods {
public:
    static std::string ToAbbreviatedCurrencyString(float amount, float monoSpace);
};

} // namespace Kavo::UI
