// An amount of a currency with a bonus while a first-purchase flag is set; the first grant clears
// the flag (its creator may keep it), and a flag set again from outside brings the bonus back.
// The amount follows the flag only once the reward is initialised.
#pragma once

#include "Initalizables/IInitializable.h"
#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "Inventory/Runtime/Shop/PurchaseRewards/IPurchaseReward.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "system/Exceptions.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Kavo::Shop {

// Holds either the standard or the raised amount in amount_ and grants whichever is current.
// Initialize subscribes to the flag, the callback calls the derived
// OnFirstPurchaseRewardActiveChanged, and that writes amount_ through SetAmount. GrantReward adds
// the amount and then clears the flag, which through the same subscription returns amount_ to the
// standard for the next grant. The flag is passed in by reference, so rewards given the same flag
// gain and lose their bonus together.
template <class T>
class FirstPurchaseCurrencyPurchaseReward
    : public IPurchaseReward,
      public Initializables::IInitializable,
      public rx::IDisposable,
      public std::enable_shared_from_this<FirstPurchaseCurrencyPurchaseReward<T>> {
public:
    sys::Ref<rx::IReadOnlyReactiveProperty<T>> Amount() const { return amount_; }
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsFirstPurhaseBonusActive() const {
        return isFirstPurchaseBonusActive_;
    }
    const T& FirstPurchaseBonusAmount() const { return firstPurchaseBonusAmount_; }
    // Stores the bonus without touching amount_; the new figure counts from the next flag
    // notification on.
    void SetFirstPurchaseBonusAmount(T value) { firstPurchaseBonusAmount_ = std::move(value); }
    const std::string& CurrencyId() const { return currencyId_; }
    sys::Ref<rx::IObservable<T>> OnRewardGranted() const { return onRewardGranted_; }

    tasks::Task<> GrantReward() override {
        inventory_->template Add<T>(currencyId_, amount_->Value(), purchaseRewardId_);
        onRewardGranted_->OnNext(amount_->Value());
        // Has to come last. With a standard of 100 and a bonus of 50, clearing the flag first
        // could bring amount_ down from 150 to 100 before it was added. It also means that an Add
        // that throws leaves the flag set, so the bonus is still there for the next attempt.
        isFirstPurchaseBonusActive_->SetValue(false);
        return tasks::Task<>::CompletedTask();
    }

    void Initialize() override {
        // Lets Initialize be called again without leaving two subscriptions on the flag.
        disposables_.Clear();
        // The weak capture keeps the subscription from owning the reward that owns it. The reward
        // must be held by a shared pointer, otherwise lock() gives null and flag changes are
        // ignored. The explicit this-> is needed because the base depends on T.
        std::weak_ptr<FirstPurchaseCurrencyPurchaseReward> weak = this->weak_from_this();
        disposables_.Add(isFirstPurchaseBonusActive_->Subscribe([weak](const bool& isActive) {
            if (auto self = weak.lock()) {
                self->OnFirstPurchaseRewardActiveChanged(isActive);
            }
        }));
    }
    // Stops following the flag; amount_ keeps its last value, and GrantReward would still add
    // that.
    void Dispose() override { disposables_.Clear(); }

protected:
    FirstPurchaseCurrencyPurchaseReward(sys::Ref<Inventory::IInventoryItemCollection> inventory,
                                        std::string currencyId, sys::Ref<rx::IReactiveProperty<T>> amount,
                                        std::string purchaseRewardId,
                                        sys::Ref<rx::IReactiveProperty<bool>> isFirstPurchaseBonusActive,
                                        T firstPurchaseBonusAmount)
        : purchaseRewardId_(std::move(purchaseRewardId)), amount_(std::move(amount)),
          isFirstPurchaseBonusActive_(std::move(isFirstPurchaseBonusActive)),
          inventory_(std::move(inventory)), currencyId_(std::move(currencyId)),
          firstPurchaseBonusAmount_(std::move(firstPurchaseBonusAmount)) {
        if (!inventory_ || !amount_ || !isFirstPurchaseBonusActive_) {
            throw sys::ArgumentNullException(std::string("Value cannot be null. (Parameter '") +
                                             (!inventory_ ? "inventory"
                                              : !amount_  ? "amount"
                                                          : "isFirstPurchaseBonusActive") +
                                             "')");
        }
        // Taken once, after the null check and before a callback can raise the amount, so the
        // property passed in must hold the amount without the bonus. Reading it later could
        // mistake 150 for the standard and make the next raise 200.
        standardAmount_ = amount_->Value();
    }

    // Called from the flag subscription, not from the constructor, so the derived override is in
    // place. An implementation passes SetAmount the complete new amount, not a difference.
    virtual void OnFirstPurchaseRewardActiveChanged(bool isActive) = 0;

    const T& StandardAmount() const { return standardAmount_; }
    void SetAmount(T value) { amount_->SetValue(std::move(value)); }

private:
    std::string purchaseRewardId_;
    T standardAmount_{};
    sys::Ref<rx::IReactiveProperty<T>> amount_;
    sys::Ref<rx::IReactiveProperty<bool>> isFirstPurchaseBonusActive_;
    sys::Ref<Inventory::IInventoryItemCollection> inventory_;
    std::string currencyId_;
    rx::CompositeDisposable disposables_;
    T firstPurchaseBonusAmount_;
    sys::Ref<rx::Subject<T>> onRewardGranted_ = sys::MakeRef<rx::Subject<T>>();
};

// The whole-number form creates its own amount property, which outsiders see only as read-only,
// while the flag stays shared with whoever passed it in.
class FirstPurchaseIntPurchaseReward final : public FirstPurchaseCurrencyPurchaseReward<std::int32_t> {
public:
    FirstPurchaseIntPurchaseReward(sys::Ref<Inventory::IInventoryItemCollection> inventory,
                                   std::string currencyId, std::int32_t amount, std::string purchaseRewardId,
                                   sys::Ref<rx::IReactiveProperty<bool>> isFirstPurchaseBonusActive,
                                   std::int32_t firstPurchaseAmount)
        : FirstPurchaseCurrencyPurchaseReward(std::move(inventory), std::move(currencyId),
                                              sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(amount),
                                              std::move(purchaseRewardId),
                                              std::move(isFirstPurchaseBonusActive), firstPurchaseAmount) {}

protected:
    void OnFirstPurchaseRewardActiveChanged(bool isActive) override {
        // Computed from the standard amount, not from the current one, so repeated notifications
        // do not pile up: with 100 and 50, true gives 150, true again still 150, and false gives
        // 100. The sum must fit in a 32-bit integer.
        SetAmount(isActive ? StandardAmount() + FirstPurchaseBonusAmount() : StandardAmount());
    }
};

} // namespace Kavo::Shop
