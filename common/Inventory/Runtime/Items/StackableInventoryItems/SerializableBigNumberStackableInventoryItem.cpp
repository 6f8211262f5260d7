/*
 * Builds a big-number stack record from one piece of text, split into id and amount; no culture is
 * passed to the amount's parser.
 */
#include "Inventory/Runtime/Items/StackableInventoryItems/SerializableBigNumberStackableInventoryItem.h"

namespace Kavo::Inventory {

SerializableBigNumberStackableInventoryItem
SerializableBigNumberStackableInventoryItem::Parse(std::string_view value, char separator) {
    auto [id, amount] = detail::SplitIdAndAmount(value, separator);
    return SerializableBigNumberStackableInventoryItem(std::move(id), BigNumbers::BigNumber::Parse(amount));
}

} // namespace Kavo::Inventory
