// The :int32_t:whole-number stack record of configuration data.
#pragma once

#include "BigNumbers/BigNumber.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/SerializableStackableInventoryItem.h"

#include <cstdint>
#include <string_view>

namespace Kavo::Inventory {

class SerializableIntStackableInventoryItem final : public SerializableStackableInventoryItem<std::int32_t> {
public:
    using SerializableStackableInventoryItem::SerializableStackableInventoryItem;

    // "id<separator>amount", the amount a whole number in the current culture. Throws
    // ArgumentException "Invalid data format: " + value, or the number parser's FormatException.
    static SerializableIntStackableInventoryItem Parse(std::string_view value, char separator);
};

} // namespace Kavo::Inventory
