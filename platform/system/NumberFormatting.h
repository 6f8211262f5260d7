// Number texts with the original runtime's standard formats (N, F, P, D, E, G, R, X with a
// precision) and custom formats ("0.##", "#,##0.00", "0%", sections with ';'), over a culture's
// symbols. Rounding is half away from zero. Floats are first taken to 7 significant digits and
// doubles to 15 before F, N, P, E and custom formats, as the original does (1.005f as "0.##" is
// "1.01"). No format, "G" or "R" give the shortest text that reads back to the same value.
// A malformed standard format throws FormatException("Format specifier was invalid.").
#pragma once

#include "system/CultureInfo.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace sys {

std::string ToString(float value, std::string_view format = {},
                     const CultureInfo& culture = CultureInfo::CurrentCulture());
std::string ToString(double value, std::string_view format = {},
                     const CultureInfo& culture = CultureInfo::CurrentCulture());

namespace detail {
// An integer given as its magnitude and sign; `bits` is the width of its type (for "X" of negatives).
std::string FormatInteger(std::uint64_t magnitude, bool negative, int bits, std::string_view format,
                          const CultureInfo& culture);
} // namespace detail

// Every integer type but bool (int32_t, int64_t, uint8_t, ...).
template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
std::string ToString(T value, std::string_view format = {},
                     const CultureInfo& culture = CultureInfo::CurrentCulture()) {
    bool negative = false;
    std::uint64_t magnitude = 0;
    if constexpr (std::is_signed_v<T>) {
        negative = value < 0;
        magnitude = negative ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(value))
                             : static_cast<std::uint64_t>(value);
    } else {
        magnitude = static_cast<std::uint64_t>(value);
    }
    return detail::FormatInteger(magnitude, negative, static_cast<int>(sizeof(T) * 8), format, culture);
}

} // namespace sys
