// Cell text to a typed value: big numbers by their own parser ("1.5E+3"), everything else by the
// invariant culture's standard conversion (point decimals, "True"/"False" in any case, text as is).
#pragma once

#include "BigNumbers/BigNumber.h"
#include "system/Parse.h"

#include <string>
#include <type_traits>

namespace Kavo::CSVParsing::detail {

template <class T>
inline constexpr bool IsCellType =
    std::is_same_v<T, std::string> || std::is_same_v<T, BigNumbers::BigNumber> || sys::IsParsable<T>;

// FormatException (or OverflowException) for a cell that does not convert; an empty cell is no number.
template <class T> T ConvertCell(const std::string& text) {
    static_assert(IsCellType<T>, "no conversion of a cell to this type");
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else if constexpr (std::is_same_v<T, BigNumbers::BigNumber>) {
        return BigNumbers::BigNumber::Parse(text);
    } else {
        return sys::Parse<T>(text, sys::CultureInfo::InvariantCulture());
    }
}

template <class T> T DefaultCell() {
    if constexpr (std::is_same_v<T, BigNumbers::BigNumber>) {
        return BigNumbers::BigNumber::Zero();
    } else {
        return T{};
    }
}

} // namespace Kavo::CSVParsing::detail
