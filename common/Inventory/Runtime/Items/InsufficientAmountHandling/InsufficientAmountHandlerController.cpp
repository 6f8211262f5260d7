/*
 * Tries a removal and, when the balance falls short, awaits the handler registered for the item id
 * and key before deciding whether to try again. Both TryRemove coroutines test CanAfford, get a
 * closure from ShowInsufficientCurrency, await its task and let Retried judge the answer. The list
 * version does this per summed currency and removes only once each shortfall is settled. What is
 * needed after an await lives in the coroutine frame or the closure, so neither the controller nor
 * the caller's arguments have to stay alive past the first await.
 */
#include "Inventory/Runtime/Items/InsufficientAmountHandling/InsufficientAmountHandlerController.h"

#include "Inventory/Runtime/Items/Collections/detail/ItemTotals.h"
#include "Inventory/Runtime/Items/InventoryItemKinds.h"
#include "system/Exceptions.h"
#include "system/Log.h"

#include <type_traits>
#include <utility>

namespace Kavo::Inventory {

using BigNumbers::BigNumber;

namespace {

// An unknown item id and an unknown key both give null, which ShowInsufficientCurrency treats as
// no handler registered.
template <class T>
sys::Ref<IInsufficientAmountHandler<T>> Lookup(const InsufficientAmountHandlerLookups<T>& lookups,
                                               const std::string& itemId, const sys::Any& key) {
    const auto* byKey = lookups.find(itemId);
    if (!byKey) {
        return nullptr;
    }
    const auto* handler = byKey->find(key);
    return handler ? *handler : nullptr;
}

// Both conditions are needed: in mode None the handler is still asked, but even
// AcquiredEnoughCurrency leaves the spend refused.
bool Retried(InsufficientAmountHandlerOutcome outcome, InsufficientAmountHandlerMode mode) {
    return outcome == InsufficientAmountHandlerOutcome::AcquiredEnoughCurrency &&
           mode == InsufficientAmountHandlerMode::Retry;
}

} // namespace

InsufficientAmountHandlerController::InsufficientAmountHandlerController(
    sys::Ref<IInventoryItemCollection> playerInventory, InsufficientAmountHandlerLookups<float> floatLookups,
    InsufficientAmountHandlerLookups<std::int32_t> intLookups,
    InsufficientAmountHandlerLookups<BigNumber> bigNumberLookups)
    : playerInventory_(std::move(playerInventory)), floatLookups_(std::move(floatLookups)),
      intLookups_(std::move(intLookups)), bigNumberLookups_(std::move(bigNumberLookups)) {}

sys::Ref<IInsufficientAmountHandler<float>>
InsufficientAmountHandlerController::GetFloatHandler(const std::string& itemId, const sys::Any& key) const {
    return Lookup(floatLookups_, itemId, key);
}
sys::Ref<IInsufficientAmountHandler<std::int32_t>>
InsufficientAmountHandlerController::GetIntHandler(const std::string& itemId, const sys::Any& key) const {
    return Lookup(intLookups_, itemId, key);
}
sys::Ref<IInsufficientAmountHandler<BigNumber>>
InsufficientAmountHandlerController::GetBigNumberHandler(const std::string& itemId,
                                                         const sys::Any& key) const {
    return Lookup(bigNumberLookups_, itemId, key);
}

InsufficientAmountHandlerController::Shortfall
InsufficientAmountHandlerController::ShowInsufficientCurrency(const sys::Ref<IInventoryItem>& item,
                                                              const sys::Any& key) const {
    // A local copy, so that the closure captures the inventory itself and not `this`.
    auto inventory = playerInventory_;
    return VisitItemKind<KindOrder::IntFloatBigNumber>(
        item,
        [&](const auto& stack) -> Shortfall {
            using T = decltype(stack->Amount());
            // Looked up now and not inside the closure, because the tables belong to the
            // controller, which may be gone when the closure runs.
            sys::Ref<IInsufficientAmountHandler<T>> handler;
            if constexpr (std::is_same_v<T, std::int32_t>) {
                handler = GetIntHandler(stack->Id(), key);
            } else if constexpr (std::is_same_v<T, float>) {
                handler = GetFloatHandler(stack->Id(), key);
            } else {
                handler = GetBigNumberHandler(stack->Id(), key);
            }
            return [handler, inventory, stack]() {
                if (!handler) {
                    sys::Log::Warning("No insufficient-amount handler is registered for " + stack->Id());
                    return tasks::Task<InsufficientAmountHandlerOutcome>::FromResult(
                        InsufficientAmountHandlerOutcome::None);
                }
                // Read when the closure runs, so currency gained in the meantime counts. For a
                // price of 50 with 20 owned the handler is asked for 30; with no entry it is asked
                // for the full 50.
                const auto owned = inventory->template GetStackableItem<T>(stack->Id());
                const T missing = owned ? stack->Amount() - owned->Amount() : stack->Amount();
                return handler->Handle(missing);
            };
        },
        [](const sys::Ref<IInventoryItem>& unique) -> Shortfall {
            // Thrown while the closure is being built, so a list with an unaffordable unique item
            // fails before any handler is asked.
            throw sys::NotImplementedException("No handler for type " + sys::TypeOfInstance(*unique).Name());
        });
}

// Members are read only before the first await: the controller may be gone when a handler answers.
tasks::Task<bool> InsufficientAmountHandlerController::TryRemove(const sys::Ref<IInventoryItem>& itemRef,
                                                                 const sys::Any& key,
                                                                 const std::string& sinkRef,
                                                                 InsufficientAmountHandlerMode mode) {
    // The parameters are references whose targets may be destroyed while the coroutine is
    // suspended, hence the copies. `key` needs none, as it is last read before the first await.
    const auto item = itemRef;
    const auto sink = sinkRef;
    const auto inventory = playerInventory_;
    detail::RequireItem(item);
    if (inventory->CanAfford(item)) {
        co_return inventory->TryRemove(item, sink);
    }
    // The temporary closure lives until the end of this full expression and so keeps the handler
    // alive across the await.
    const auto outcome = co_await ShowInsufficientCurrency(item, key)();
    // The inventory has the last word: the second removal's own result is returned, whatever the
    // handler reported.
    co_return Retried(outcome, mode) && inventory->TryRemove(item, sink);
}

tasks::Task<bool>
InsufficientAmountHandlerController::TryRemove(const std::vector<sys::Ref<IInventoryItem>>& itemsRef,
                                               const sys::Any& key, const std::string& sinkRef,
                                               InsufficientAmountHandlerMode mode) {
    const auto items = itemsRef;
    const auto sink = sinkRef;
    const auto inventory = playerInventory_;
    // Checked per currency: two prices of one currency are paid from one balance.
    const auto totals = detail::SumById(items);
    // Ends before any handler is asked, so the player is not sent to acquire currency for a set
    // that could not be removed anyway.
    if (!totals.removable) {
        co_return false;
    }
    // Runs parallel to totals.items; an empty function marks a total that was affordable at the
    // start. With 100 owned, prices of 60 and 50 would each pass alone, but their total of 110
    // gives a shortfall of 10.
    std::vector<Shortfall> shortfalls;
    for (const auto& total : totals.items) {
        shortfalls.push_back(inventory->CanAfford(total) ? Shortfall()
                                                         : ShowInsufficientCurrency(total, key));
    }
    for (std::size_t i = 0; i < totals.items.size(); ++i) {
        // Affordability is tested again because an earlier handler may have covered this currency
        // too.
        if (!shortfalls[i] || inventory->CanAfford(totals.items[i])) {
            continue;
        }
        const auto outcome = co_await shortfalls[i]();
        // The first shortfall left unsettled ends the spend; handlers for later currencies are not
        // asked.
        if (!Retried(outcome, mode)) {
            co_return false;
        }
    }
    // The only removal in this method, so each earlier `co_return false` comes before anything was
    // taken. It passes the caller's own items, not the totals.
    co_return inventory->TryRemove(items, sink);
}

} // namespace Kavo::Inventory
