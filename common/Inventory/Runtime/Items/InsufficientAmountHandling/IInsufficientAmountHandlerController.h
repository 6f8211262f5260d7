// Spending with a fallback: a removal the player cannot afford goes to the handler registered for
// the currency and a key, and, in Retry mode, is tried again once the handler acquired enough.
// False always means that nothing was removed.
#pragma once

#include "BigNumbers/BigNumber.h"
#include "Inventory/Runtime/Items/IInventoryItem.h"
#include "Inventory/Runtime/Items/InsufficientAmountHandling/IInsufficientAmountHandler.h"
#include "Inventory/Runtime/Items/InsufficientAmountHandling/InsufficientAmountHandlerMode.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/StackableInventoryItem.h"
#include "system/Any.h"
#include "tasks/Task.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Kavo::Inventory {

class IInsufficientAmountHandlerController : public virtual sys::Object {
public:
    template <class T>
    tasks::Task<bool> TryRemove(const std::string& itemId, const T& amount, const sys::Any& key,
                                const std::string& sink,
                                InsufficientAmountHandlerMode outOfCurrencyHandlerMode) {
        return TryRemove(sys::Ref<IInventoryItem>(sys::MakeRef<StackableInventoryItem<T>>(itemId, amount)),
                         key, sink, outOfCurrencyHandlerMode);
    }
    virtual tasks::Task<bool> TryRemove(const sys::Ref<IInventoryItem>& item, const sys::Any& key,
                                        const std::string& sink,
                                        InsufficientAmountHandlerMode outOfCurrencyHandlerMode) = 0;
    // All or nothing, the amounts of one currency summed.
    virtual tasks::Task<bool> TryRemove(const std::vector<sys::Ref<IInventoryItem>>& items,
                                        const sys::Any& key, const std::string& sink,
                                        InsufficientAmountHandlerMode outOfCurrencyHandlerMode) = 0;

    virtual sys::Ref<IInsufficientAmountHandler<float>> GetFloatHandler(const std::string& itemId,
                                                                        const sys::Any& key) const = 0;
    virtual sys::Ref<IInsufficientAmountHandler<std::int32_t>> GetIntHandler(const std::string& itemId,
                                                                             const sys::Any& key) const = 0;
    virtual sys::Ref<IInsufficientAmountHandler<BigNumbers::BigNumber>>
    GetBigNumberHandler(const std::string& itemId, const sys::Any& key) const = 0;
};

} // namespace Kavo::Inventory
