// Null-safe iteration and first-match lookup over optional sequences (a presenter's optional
// arrays of views are null pointers when not set).
#pragma once

#include <cstddef>
#include <optional>

namespace Kavo::Extensions {

class EnumerableExtensions {
public:
    // Skips a missing sequence; an exception of `action` propagates.
    template <class Range, class Action> static void TryForEach(const Range* items, Action&& action) {
        if (!items) {
            return;
        }
        for (auto&& item : *items) {
            action(item);
        }
    }

    // The index of the first element that matches; elements after it are not tested.
    template <class Range, class Predicate>
    static std::optional<int> FirstIndexMatch(const Range& items, Predicate&& matchCondition) {
        int index = 0;
        for (auto&& item : items) {
            if (matchCondition(item)) {
                return index;
            }
            ++index;
        }
        return std::nullopt;
    }
};

} // namespace Kavo::Extensions
