// The original runtime's composite formatting: "{0}", "{0,-5}", "{0:N0}", "{{" and "}}".
// Numbers take their format and the culture's symbols; time spans, offsets and GUIDs their own
// formats; objects implementing IFormattable get the format; anything else its ToString().
// Null is empty. FormatException("Input string was not in a correct format.") for a malformed
// format, FormatException("Index (zero based) must be greater than or equal to zero and less than the
// size of the argument list.") for a missing argument.
#pragma once

#include "system/Any.h"
#include "system/CultureInfo.h"
#include "system/Object.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace sys {

// A reference type that formats itself with a format string and a culture.
class IFormattable : public virtual Object {
public:
    virtual std::string ToString(std::string_view format, const CultureInfo& culture) const = 0;
    using Object::ToString;
};

// One argument's text, as "{0:format}" would write it (no alignment).
std::string FormatValue(const Any& value, std::string_view format, const CultureInfo& culture);

std::string Format(const CultureInfo& culture, std::string_view format, const std::vector<Any>& args);
std::string Format(std::string_view format, const std::vector<Any>& args);

namespace detail {
template <class T> Any ToFormatArg(T&& value) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, std::string_view>) {
        return Any(std::string(value));
    } else if constexpr (std::is_same_v<D, char>) {
        return Any(std::string(1, value));
    } else {
        return Any(std::forward<T>(value));
    }
}

template <class... Args>
inline constexpr bool IsArgumentList = sizeof...(Args) == 1 &&
                                       (std::is_same_v<std::decay_t<Args>, std::vector<Any>> && ...);
} // namespace detail

template <class... Args, std::enable_if_t<!detail::IsArgumentList<Args...>, int> = 0>
std::string Format(const CultureInfo& culture, std::string_view format, Args&&... args) {
    return Format(culture, format, std::vector<Any>{detail::ToFormatArg(std::forward<Args>(args))...});
}

// In the current culture.
template <class... Args, std::enable_if_t<!detail::IsArgumentList<Args...>, int> = 0>
std::string Format(std::string_view format, Args&&... args) {
    return Format(CultureInfo::CurrentCulture(), format,
                  std::vector<Any>{detail::ToFormatArg(std::forward<Args>(args))...});
}

} // namespace sys
