// The :BigNumber:big-number stack record of configuration data.
#pragma once

#include "BigNumbers/BigNumber.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/SerializableStackableInventoryItem.h"

#include <cstdint>
#include <string_view>

namespace Kavo::Inventory {

class SerializableBigNumberStackableInventoryItem final
    : public SerializableStackableInventoryItem<BigNumbers::BigNumber> {
public:
    using SerializableStackableInventoryItem::SerializableStackableInventoryItem;

    // "id<separator>amount", the amount in BigNumber's culture-independent text ("1.5E+3").
    // Throws ArgumentException "Invalid data format: " + value, or FormatException.
    static SerializableBigNumberStackableInventoryItem Parse(std::string_view value, char separator);
};

} // namespace Kavo::Inventory
