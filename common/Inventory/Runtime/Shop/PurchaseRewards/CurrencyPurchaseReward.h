// An amount of a currency, fixed or following a reactive value, granted as it is at the moment of
// the grant. CurrencyPurchaseReward<> is the whole-number form.
#pragma once

#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "Inventory/Runtime/Shop/PurchaseRewards/IPurchaseReward.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "system/Exceptions.h"

#include <cstdint>
#include <string>

namespace Kavo::Shop {

// Adds the current amount to the inventory and then signals it. Both constructors end in the
// reactive form, so GrantReward has a single source to read whether the amount is fixed or
// changing. Nothing is subscribed to: a change between two grants simply shows up in the next one.
template <class T = std::int32_t> class CurrencyPurchaseReward final : public IPurchaseReward {
public:
    // Wraps the fixed amount in a property of its own, which is handed out only as read-only, so
    // an amount of 100 stays 100 for each grant.
    CurrencyPurchaseReward(sys::Ref<Inventory::IInventoryItemCollection> inventory, std::string currencyId,
                           T amount, std::string purchaseRewardId)
        : CurrencyPurchaseReward(std::move(inventory), std::move(currencyId),
                                 sys::MakeRef<rx::ReactiveProperty<T>>(std::move(amount)),
                                 std::move(purchaseRewardId)) {}
    CurrencyPurchaseReward(sys::Ref<Inventory::IInventoryItemCollection> inventory, std::string currencyId,
                           sys::Ref<rx::IReadOnlyReactiveProperty<T>> amount, std::string purchaseRewardId)
        : purchaseRewardId_(std::move(purchaseRewardId)), inventory_(std::move(inventory)),
          amount_(std::move(amount)), currencyId_(std::move(currencyId)) {
        // Tests the members, as the parameters were moved from; with both missing, "inventory" is
        // named.
        if (!inventory_ || !amount_) {
            throw sys::ArgumentNullException(std::string("Value cannot be null. (Parameter '") +
                                             (!inventory_ ? "inventory" : "amount") + "')");
        }
    }

    const sys::Ref<rx::IReadOnlyReactiveProperty<T>>& Amount() const { return amount_; }
    const std::string& CurrencyId() const { return currencyId_; }
    const std::string& PurchaseRewardId() const { return purchaseRewardId_; }
    sys::Ref<rx::IObservable<T>> OnRewardGranted() const { return onRewardGranted_; }

    tasks::Task<> GrantReward() override {
        // The value is read at this point, so an amount that went from 100 to 150 since
        // construction grants 150. Add comes before the signal: if it throws, listeners do not
        // hear of a reward that was not added.
        inventory_->template Add<T>(currencyId_, amount_->Value(), purchaseRewardId_);
        onRewardGranted_->OnNext(amount_->Value());
        return tasks::Task<>::CompletedTask();
    }

private:
    std::string purchaseRewardId_;
    sys::Ref<Inventory::IInventoryItemCollection> inventory_;
    sys::Ref<rx::IReadOnlyReactiveProperty<T>> amount_;
    std::string currencyId_;
    sys::Ref<rx::Subject<T>> onRewardGranted_ = sys::MakeRef<rx::Subject<T>>();
};

} // namespace Kavo::Shop
