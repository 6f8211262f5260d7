// Number text of the big-number display and parsing, kept apart from the arithmetic.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Kavo::BigNumbers::detail {

// Invariant culture: surrounding white space, a sign, '.' as decimal point, ',' as group
// separator in the whole part, an exponent; beyond the float range gives infinity.
float ParseInvariantFloat(std::string_view text);

// The display formats, in the current culture.
// "0.#" / "0.##": at most `decimals` decimals, rounded half away from zero, no group separators.
std::string FormatMaxDecimals(float value, int decimals);
// "N0": whole number rounded half away from zero, with group separators.
std::string FormatN0(float value);
// The value rounded down, as plain digits.
std::string FormatFloorPlain(float value);

} // namespace Kavo::BigNumbers::detail
