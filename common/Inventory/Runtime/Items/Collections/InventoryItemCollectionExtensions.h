// Totals over any sequence of items.
#pragma once

#include "Inventory/Runtime/Items/IInventoryItem.h"
#include "Inventory/Runtime/Items/InventoryAmountTypes.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/IStackableInventoryItem.h"
#include "system/Exceptions.h"
#include "system/Type.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Kavo::Inventory {

class InventoryItemCollectionExtensions {
public:
    // The sum of the amounts of the stacks of kind T with id `itemId`; items of other kinds are
    // ignored; a whole-number sum past the int range throws OverflowException.
    // InvalidOperationException "Unsupported type {0}" for other amount types.
    template <class T>
    static T GetTotalAmount(const std::vector<sys::Ref<IInventoryItem>>& collection,
                            const std::string& itemId) {
        if constexpr (IsAmountType<T>) {
            T total = ZeroAmount<T>();
            for (const auto& item : collection) {
                auto stack = std::dynamic_pointer_cast<IStackableInventoryItem<T>>(item);
                if (stack && stack->Id() == itemId) {
                    if constexpr (std::is_same_v<T, std::int32_t>) {
                        if (__builtin_add_overflow(total, stack->Amount(), &total)) {
                            throw sys::OverflowException("Arithmetic operation resulted in an overflow.");
                        }
                    } else {
                        total = total + stack->Amount();
                    }
                }
            }
            return total;
        } else {
            throw sys::InvalidOperationException("Unsupported type " + sys::TypeOf<T>().Name());
        }
    }
};

} // namespace Kavo::Inventory
