// The spend-with-fallback service over the player inventory and one handler table per currency
// amount type (item id, then key compared by value). The tables are read, never changed.
#pragma once

#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "Inventory/Runtime/Items/InsufficientAmountHandling/IInsufficientAmountHandlerController.h"
#include "Inventory/Runtime/Items/InsufficientAmountHandling/InsufficientAmountHandlerOutcome.h"
#include "system/OrderedMap.h"

#include <functional>

namespace Kavo::Inventory {

template <class TCurrency>
using InsufficientAmountHandlerLookups =
    sys::OrderedMap<std::string, sys::OrderedMap<sys::Any, sys::Ref<IInsufficientAmountHandler<TCurrency>>>>;

class InsufficientAmountHandlerController : public IInsufficientAmountHandlerController {
public:
    InsufficientAmountHandlerController(
        sys::Ref<IInventoryItemCollection> playerInventory,
        InsufficientAmountHandlerLookups<float> floatLookups,
        InsufficientAmountHandlerLookups<std::int32_t> intLookups,
        InsufficientAmountHandlerLookups<BigNumbers::BigNumber> bigNumberLookups);

    using IInsufficientAmountHandlerController::TryRemove;

    tasks::Task<bool> TryRemove(const sys::Ref<IInventoryItem>& item, const sys::Any& key,
                                const std::string& sink,
                                InsufficientAmountHandlerMode outOfCurrencyHandlerMode) override;
    tasks::Task<bool> TryRemove(const std::vector<sys::Ref<IInventoryItem>>& items, const sys::Any& key,
                                const std::string& sink,
                                InsufficientAmountHandlerMode outOfCurrencyHandlerMode) override;

    sys::Ref<IInsufficientAmountHandler<float>> GetFloatHandler(const std::string& itemId,
                                                                const sys::Any& key) const override;
    sys::Ref<IInsufficientAmountHandler<std::int32_t>> GetIntHandler(const std::string& itemId,
                                                                     const sys::Any& key) const override;
    sys::Ref<IInsufficientAmountHandler<BigNumbers::BigNumber>>
    GetBigNumberHandler(const std::string& itemId, const sys::Any& key) const override;

private:
    using Shortfall = std::function<tasks::Task<InsufficientAmountHandlerOutcome>()>;

    // What asks the handler about `item`'s shortfall: the item's amount minus what the player owns
    // of its id and kind at that moment (an absent entry counting as 0); None, with a warning, when
    // no handler is registered. It holds only what it needs, so it may run after any await.
    // NotImplementedException "No handler for type {0}" for an item that is not a stack.
    Shortfall ShowInsufficientCurrency(const sys::Ref<IInventoryItem>& item, const sys::Any& key) const;

    sys::Ref<IInventoryItemCollection> playerInventory_;
    InsufficientAmountHandlerLookups<float> floatLookups_;
    InsufficientAmountHandlerLookups<std::int32_t> intLookups_;
    InsufficientAmountHandlerLookups<BigNumbers::BigNumber> bigNumberLookups_;
};

} // namespace Kavo::Inventory

SYS_TYPE_BASES(Kavo::Inventory::InsufficientAmountHandlerController,
               Kavo::Inventory::IInsufficientAmountHandlerController)
