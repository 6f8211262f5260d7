/*
 * Builds a fractional stack record from one piece of text. The culture is looked up at each call,
 * so the same text may be read differently after the current culture changes.
 */
#include "Inventory/Runtime/Items/StackableInventoryItems/SerializableFloatStackableInventoryItem.h"

#include "system/Parse.h"

namespace Kavo::Inventory {

SerializableFloatStackableInventoryItem SerializableFloatStackableInventoryItem::Parse(std::string_view value,
                                                                                       char separator) {
    auto [id, amount] = detail::SplitIdAndAmount(value, separator);
    return SerializableFloatStackableInventoryItem(
        std::move(id), sys::ParseSingle(amount, sys::CultureInfo::CurrentCulture()));
}

} // namespace Kavo::Inventory
