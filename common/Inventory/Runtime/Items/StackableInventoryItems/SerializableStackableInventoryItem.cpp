/*
 * Turns one configured stack text into its id and amount texts: with ':' "gems:25" gives "gems"
 * and "25", while "gems" or "a:b:5" throws.
 */
#include "Inventory/Runtime/Items/StackableInventoryItems/SerializableStackableInventoryItem.h"

#include "system/Exceptions.h"
#include "system/Split.h"

namespace Kavo::Inventory::detail {

std::pair<std::string, std::string> SplitIdAndAmount(std::string_view value, char separator) {
    auto parts = sys::Split(value, separator);
    if (parts.size() != 2) {
        throw sys::ArgumentException("Invalid data format: " + std::string(value));
    }
    return {std::move(parts[0]), std::move(parts[1])};
}

} // namespace Kavo::Inventory::detail
