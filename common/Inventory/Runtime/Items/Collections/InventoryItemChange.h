// What the add and remove signals of an item collection carry: the item as given (its amount is
// the amount added or removed) and the faucet or sink that names the cause.
#pragma once

#include "Inventory/Runtime/Items/IInventoryItem.h"

#include <string>

namespace Kavo::Inventory {

struct InventoryItemChange {
    sys::Ref<IInventoryItem> item;
    std::string source;
};

} // namespace Kavo::Inventory
