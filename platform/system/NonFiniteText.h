// The texts that stand for the non-finite floating-point values where a format has no number for
// them (JSON): "NaN", "Infinity" and "-Infinity", as the original runtime prints them.
#pragma once

#include <string_view>

namespace sys {

// The text of a non-finite value; null for a finite one.
const char* NonFiniteText(double value);

// The value of one of the three texts; false for any other text.
bool TryParseNonFiniteText(std::string_view text, double& value);

} // namespace sys
