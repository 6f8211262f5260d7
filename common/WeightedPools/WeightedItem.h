// One entry of a weighted pool: an item and its weight. Any weight is kept as given; zero and
// negative weights are never drawn (a negative one lowers the total).
#pragma once

#include "system/Equals.h"

#include <utility>

namespace Kavo::WeightedPools {

template <class T> struct WeightedItem {
    WeightedItem(T item, float weight) : Item(std::move(item)), Weight(weight) {}

    T Item;
    float Weight;

    friend bool operator==(const WeightedItem& a, const WeightedItem& b) {
        return sys::Equals(a.Item, b.Item) && sys::Equals(a.Weight, b.Weight);
    }
};

} // namespace Kavo::WeightedPools
