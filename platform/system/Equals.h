// Equality as the original runtime's default comparer has it: NaN equals NaN, references
// compare by identity, everything else by its ==.
#pragma once

#include <cmath>
#include <memory>
#include <type_traits>

namespace sys {

template <class T> bool Equals(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        return a == b || (std::isnan(a) && std::isnan(b));
    } else {
        return a == b;
    }
}

template <class T> bool Equals(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
    return a.get() == b.get();
}

} // namespace sys
