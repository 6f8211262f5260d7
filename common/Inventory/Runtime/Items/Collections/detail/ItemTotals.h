// A list of items folded into one entry per id and kind, for checks of a whole set at once.
#pragma once

#include "Inventory/Runtime/Items/IInventoryItem.h"

#include <vector>

namespace Kavo::Inventory::detail {

struct ItemTotals {
    // One stack per id and amount type holding the sum, and each unique item once.
    std::vector<sys::Ref<IInventoryItem>> items;
    // False when no collection could give the set: a negative or NaN amount, or a unique item twice.
    bool removable = true;
};

// ArgumentNullException for a null item.
ItemTotals SumById(const std::vector<sys::Ref<IInventoryItem>>& items);

// ArgumentNullException "Value cannot be null. (Parameter 'item')" for null.
void RequireItem(const sys::Ref<IInventoryItem>& item);

} // namespace Kavo::Inventory::detail
