// The kind of an item: a stack of one of the three amount types, else a unique item. Each caller
// states the order in which the kinds are tested; the system's records are of one kind only, so
// the order matters only for an item that implements several stack interfaces.
#pragma once

#include "BigNumbers/BigNumber.h"
#include "Inventory/Runtime/Items/IInventoryItem.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/IStackableInventoryItem.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace Kavo::Inventory {

enum class KindOrder {
    FloatIntBigNumber, // the item collection's order
    IntFloatBigNumber, // the presentation's and the shortfall handling's order
};

// Calls onStack with the item as a Ref<IStackableInventoryItem<T>> of the first kind that fits,
// else onUnique with the item. Both must return the same type.
template <KindOrder Order = KindOrder::FloatIntBigNumber, class OnStack, class OnUnique>
decltype(auto) VisitItemKind(const sys::Ref<IInventoryItem>& item, OnStack&& onStack, OnUnique&& onUnique) {
    auto asFloat = std::dynamic_pointer_cast<IStackableInventoryItem<float>>(item);
    auto asInt = std::dynamic_pointer_cast<IStackableInventoryItem<std::int32_t>>(item);
    if constexpr (Order == KindOrder::FloatIntBigNumber) {
        if (asFloat) {
            return onStack(asFloat);
        }
        if (asInt) {
            return onStack(asInt);
        }
    } else {
        if (asInt) {
            return onStack(asInt);
        }
        if (asFloat) {
            return onStack(asFloat);
        }
    }
    if (auto asBig = std::dynamic_pointer_cast<IStackableInventoryItem<BigNumbers::BigNumber>>(item)) {
        return onStack(asBig);
    }
    return onUnique(item);
}

} // namespace Kavo::Inventory
