// The three amount types of every generic inventory operation: whole numbers, fractions and big
// numbers. Other types compile, and are refused at run time with each operation's own message.
#pragma once

#include "BigNumbers/BigNumber.h"
#include "system/NumberFormatting.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>

namespace Kavo::Inventory {

template <class T>
inline constexpr bool IsAmountType =
    std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> || std::is_same_v<T, BigNumbers::BigNumber>;

// The zero of an amount type.
template <class T> T ZeroAmount() {
    if constexpr (std::is_same_v<T, BigNumbers::BigNumber>) {
        return BigNumbers::BigNumber(0);
    } else {
        return T{};
    }
}

// Amounts a collection refuses: below zero, or not a number.
template <class T> bool IsNegativeOrNaN(const T& amount) {
    if constexpr (std::is_same_v<T, BigNumbers::BigNumber>) {
        return std::isnan(amount.Coefficient()) || amount.Coefficient() < 0.0f;
    } else if constexpr (std::is_same_v<T, float>) {
        return std::isnan(amount) || amount < 0.0f;
    } else {
        return amount < 0;
    }
}

// The text of an amount in messages: numbers in the invariant culture, big numbers in their short form.
template <class T> std::string AmountText(const T& amount) {
    if constexpr (std::is_same_v<T, BigNumbers::BigNumber>) {
        return amount.ToString();
    } else {
        return sys::ToString(amount, {}, sys::CultureInfo::InvariantCulture());
    }
}

} // namespace Kavo::Inventory
