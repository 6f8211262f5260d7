// Compares a watched number with a fixed one; re-evaluates whenever the number changes.
#pragma once

#include "ScriptableConditions/ScriptableCondition.h"
#include "system/Exceptions.h"

#include <cmath>
#include <cstdint>
#include <type_traits>

namespace Kavo::ScriptableConditions {

enum class NumericalComparisonOperator : int32_t {
    IsGreater = 0,
    IsGreaterOrEqual = 1,
    IsLesser = 2,
    IsLesserOrEqual = 3,
    IsEqual = 4,
};

namespace detail {
// The three-way comparison of T: the type's own CompareTo where it has one, else -1, 0 or 1.
template <class T> int CompareTo(const T& a, const T& b) {
    if constexpr (requires { a.CompareTo(b); }) {
        return static_cast<int>(a.CompareTo(b));
    } else if constexpr (std::is_floating_point_v<T>) {
        // NaN sorts below every number and equals itself, so it never passes as equal to one.
        if (std::isnan(a) || std::isnan(b)) {
            return std::isnan(a) ? (std::isnan(b) ? 0 : -1) : 1;
        }
        return a < b ? -1 : (b < a ? 1 : 0);
    } else {
        return a < b ? -1 : (b < a ? 1 : 0);
    }
}
} // namespace detail

template <class T> class NumericalComparison : public ScriptableCondition {
public:
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<T>> Property() const = 0;
    virtual NumericalComparisonOperator ComparisonOperator() const = 0;
    virtual T ValueToCompareTo() const = 0;

protected:
    void OnEnable() override { AddUpdateObservable<T>(Property()); }
    void OnDisable() override {}

    // IsGreater and IsLesser ask for exactly 1 and -1.
    bool GetIsFulfilled() override {
        const int c = detail::CompareTo(Property()->Value(), ValueToCompareTo());
        switch (ComparisonOperator()) {
        case NumericalComparisonOperator::IsGreater:
            return c == 1;
        case NumericalComparisonOperator::IsGreaterOrEqual:
            return c >= 0;
        case NumericalComparisonOperator::IsLesser:
            return c == -1;
        case NumericalComparisonOperator::IsLesserOrEqual:
            return c <= 0;
        case NumericalComparisonOperator::IsEqual:
            return c == 0;
        }
        throw sys::ArgumentException();
    }
};

} // namespace Kavo::ScriptableConditions
