/*
 * Builds a whole-number stack record from one piece of text. The split comes first, so text that
 * cannot be divided into id and amount fails before any number is parsed.
 */
#include "Inventory/Runtime/Items/StackableInventoryItems/SerializableIntStackableInventoryItem.h"

#include "system/Parse.h"

namespace Kavo::Inventory {

SerializableIntStackableInventoryItem SerializableIntStackableInventoryItem::Parse(std::string_view value,
                                                                                   char separator) {
    auto [id, amount] = detail::SplitIdAndAmount(value, separator);
    return SerializableIntStackableInventoryItem(std::move(id),
                                                 sys::ParseInt32(amount, sys::CultureInfo::CurrentCulture()));
}

} // namespace Kavo::Inventory
