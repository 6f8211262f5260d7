// Number and boolean parsing as the original runtime's Parse/TryParse, in the invariant culture
// unless a culture is given. White space around the text is allowed, and a leading sign.
// Integers: digits only (no group separators). Floats: a decimal separator, group separators in the
// integer part, an exponent, and the culture's NaN and infinity symbols.
// Failures: FormatException("Input string was not in a correct format."), or OverflowException
// ("Value was either too large or too small for an Int32.", "... for a Single.", ...); booleans
// ("True"/"False", any case) fail with FormatException("String was not recognized as a valid Boolean.").
#pragma once

#include "system/CultureInfo.h"
#include "system/Exceptions.h"

#include <cstdint>
#include <string_view>
#include <type_traits>

namespace sys {

// The text without the white space the parsers allow around it (space, and tab to carriage return).
std::string_view TrimWhiteSpace(std::string_view text);

std::int32_t ParseInt32(std::string_view text, const CultureInfo& culture = CultureInfo::InvariantCulture());
std::int64_t ParseInt64(std::string_view text, const CultureInfo& culture = CultureInfo::InvariantCulture());
std::uint32_t ParseUInt32(std::string_view text,
                          const CultureInfo& culture = CultureInfo::InvariantCulture());
std::uint64_t ParseUInt64(std::string_view text,
                          const CultureInfo& culture = CultureInfo::InvariantCulture());
float ParseSingle(std::string_view text, const CultureInfo& culture = CultureInfo::InvariantCulture());
double ParseDouble(std::string_view text, const CultureInfo& culture = CultureInfo::InvariantCulture());
bool ParseBoolean(std::string_view text);

template <class T>
inline constexpr bool IsParsable =
    std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::uint32_t> ||
    std::is_same_v<T, std::uint64_t> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
    std::is_same_v<T, bool>;

template <class T>
T Parse(std::string_view text, const CultureInfo& culture = CultureInfo::InvariantCulture()) {
    static_assert(IsParsable<T>, "no parser for this type");
    if constexpr (std::is_same_v<T, std::int32_t>) {
        return ParseInt32(text, culture);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return ParseInt64(text, culture);
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        return ParseUInt32(text, culture);
    } else if constexpr (std::is_same_v<T, std::uint64_t>) {
        return ParseUInt64(text, culture);
    } else if constexpr (std::is_same_v<T, float>) {
        return ParseSingle(text, culture);
    } else if constexpr (std::is_same_v<T, double>) {
        return ParseDouble(text, culture);
    } else {
        (void)culture;
        return ParseBoolean(text);
    }
}

// False (and `out` untouched) where Parse would throw.
template <class T> bool TryParse(std::string_view text, const CultureInfo& culture, T& out) {
    try {
        out = Parse<T>(text, culture);
        return true;
    } catch (const FormatException&) {
        return false;
    } catch (const OverflowException&) {
        return false;
    }
}

template <class T> bool TryParse(std::string_view text, T& out) {
    return TryParse<T>(text, CultureInfo::InvariantCulture(), out);
}

} // namespace sys
