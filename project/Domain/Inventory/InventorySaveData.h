// The player's inventory as saved: whole-number and big-number stack amounts by item id, and the
// ids of owned unique items (one entry per item).
#pragma once

#include "BigNumbers/MemoryPackableBigNumber.h"
#include "system/OrderedMap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Kavo::Template::Inventory {

struct InventorySaveData {
    // An absent container reads as an empty one, so a new or read record never lacks one.
    sys::OrderedMap<std::string, std::int32_t> IntStackableItemAmounts;
    sys::OrderedMap<std::string, BigNumbers::MemoryPackableBigNumber> BigNumberStackableItemAmounts;
    std::vector<std::string> SimpleInventoryItemIds;

    template <class V> void Describe(V& v) {
        v("IntStackableItemAmounts", IntStackableItemAmounts);
        v("BigNumberStackableItemAmounts", BigNumberStackableItemAmounts);
        v("SimpleInventoryItemIds", SimpleInventoryItemIds);
    }
};

} // namespace Kavo::Template::Inventory
