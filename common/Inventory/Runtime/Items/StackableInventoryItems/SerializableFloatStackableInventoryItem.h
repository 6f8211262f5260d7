// The fractional stack record of configuration data.
#pragma once

#include "BigNumbers/BigNumber.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/SerializableStackableInventoryItem.h"

#include <cstdint>
#include <string_view>

namespace Kavo::Inventory {

class SerializableFloatStackableInventoryItem final : public SerializableStackableInventoryItem<float> {
public:
    using SerializableStackableInventoryItem::SerializableStackableInventoryItem;

    // "id<separator>amount", the amount a number in the current culture (its decimal and group
    // separators). Throws ArgumentException "Invalid data format: " + value, or FormatException.
    static SerializableFloatStackableInventoryItem Parse(std::string_view value, char separator);
};

} // namespace Kavo::Inventory
