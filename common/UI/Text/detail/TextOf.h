// The text a view shows for one value: big numbers in their display form, whole numbers without
// grouping, floats in their shortest form, strings as they are, anything else by its text form.
#pragma once

#include "BigNumbers/BigNumber.h"
#include "system/Any.h"
#include "system/NumberFormatting.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace Kavo::UI::detail {

template <class T> struct IsRef : std::false_type {};
template <class U> struct IsRef<sys::Ref<U>> : std::true_type {};

template <class T> std::string TextOf(const T& value) {
    if constexpr (std::is_same_v<T, BigNumbers::BigNumber>) {
        return value.ToString();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        return sys::ToString(value);
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        return sys::ToString(value);
    } else if constexpr (IsRef<T>::value) {
        return value ? value->ToString() : std::string();
    } else {
        return sys::Any(value).ToString();
    }
}

} // namespace Kavo::UI::detail
