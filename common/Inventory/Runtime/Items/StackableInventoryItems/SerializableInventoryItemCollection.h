// A fixed bundle of items held by configuration data (starting inventory, rewards, costs): unique
// items and stacks of the three amount types, seen as one sequence in the order simple, int, float,
// BigNumber, which is the order in which a bundle is granted, paid and shown.
#pragma once

#include "Inventory/Runtime/Items/IInventoryItem.h"
#include "Inventory/Runtime/Items/SerializableSimpleInventoryItem.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/SerializableBigNumberStackableInventoryItem.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/SerializableFloatStackableInventoryItem.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/SerializableIntStackableInventoryItem.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Kavo::Inventory {

class SerializableInventoryItemCollection {
public:
    SerializableInventoryItemCollection() = default;
    SerializableInventoryItemCollection(
        std::vector<SerializableSimpleInventoryItem> simpleItems,
        std::vector<SerializableIntStackableInventoryItem> intItems,
        std::vector<SerializableFloatStackableInventoryItem> floatItems,
        std::vector<SerializableBigNumberStackableInventoryItem> bigNumberItems);
    SerializableInventoryItemCollection(const SerializableInventoryItemCollection& other);
    SerializableInventoryItemCollection& operator=(const SerializableInventoryItemCollection& other);
    SerializableInventoryItemCollection(SerializableInventoryItemCollection&&) = default;
    SerializableInventoryItemCollection& operator=(SerializableInventoryItemCollection&&) = default;

    const std::vector<SerializableSimpleInventoryItem>& SimpleItems() const { return simpleItems_; }
    const std::vector<SerializableIntStackableInventoryItem>& IntItems() const { return intItems_; }
    const std::vector<SerializableFloatStackableInventoryItem>& FloatItems() const { return floatItems_; }
    const std::vector<SerializableBigNumberStackableInventoryItem>& BigNumberItems() const {
        return bigNumberItems_;
    }

    // The items in bundle order, built once; the records handed out are copies of the stored ones.
    const std::vector<sys::Ref<IInventoryItem>>& Items() const;

    // Four texts (an empty one gives no items), each split at every `itemSeparator` with empty
    // parts kept; stacks are "id<amountSeparator>amount" (see the records' Parse). The first part
    // that fails ends the parse with its error.
    static SerializableInventoryItemCollection Parse(std::string_view simpleItems, std::string_view intItems,
                                                     std::string_view floatItems,
                                                     std::string_view bigNumberItems, char amountSeparator,
                                                     char itemSeparator);

private:
    std::vector<SerializableSimpleInventoryItem> simpleItems_;
    std::vector<SerializableIntStackableInventoryItem> intItems_;
    std::vector<SerializableFloatStackableInventoryItem> floatItems_;
    std::vector<SerializableBigNumberStackableInventoryItem> bigNumberItems_;
    mutable std::optional<std::vector<sys::Ref<IInventoryItem>>> cachedEnumerable_;
};

} // namespace Kavo::Inventory
