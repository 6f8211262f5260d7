// An option paid with an amount of one currency, through the spend-with-fallback controller, so
// that a shortfall runs the handlers registered for that currency. Affordability follows the
// owned amount; when the rewards cannot be granted the price is given back.
#pragma once

#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "Inventory/Runtime/Items/InsufficientAmountHandling/IInsufficientAmountHandlerController.h"
#include "Inventory/Runtime/Shop/PurchaseOptions/PurchaseOption.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "system/Log.h"

#include <string>

namespace Kavo::Shop {

// Charges a fixed price in one currency and keeps two separate flags: isAvailable_ follows the
// requirements, canBeFullfilled_ follows the owned amount. Initialize subscribes to that amount,
// and each notification recomputes both. A payment enters through TryFulfill in the base, which
// runs Fulfill: requirements are checked, the price is removed through the controller, and only
// then are the requirements told they were used. If the offer then reports a failed grant,
// OnRewardsNotGranted adds the same price back. The option has to be owned by a shared pointer for
// the amount callback to reach it.
template <class T> class CurrencyPurchaseOption final : public PurchaseOption {
public:
    CurrencyPurchaseOption(
        sys::Ref<Inventory::IInventoryItemCollection> inventory,
        sys::Ref<Inventory::IStackableInventoryItem<T>> currencyController, T price,
        std::string purchaseOptionId,
        sys::Ref<Inventory::IInsufficientAmountHandlerController> insufficientAmountHandlerController,
        std::vector<sys::Ref<IPurchaseOptionRequirement>> requirements = {})
        : PurchaseOption(std::move(requirements)),
          insufficientAmountHandlerController_(std::move(insufficientAmountHandlerController)),
          currencyController_(std::move(currencyController)), price_(std::move(price)),
          purchaseOptionId_(std::move(purchaseOptionId)), inventory_(std::move(inventory)) {
        // The members are tested because the parameters have already been moved from. The message
        // names the first one missing in this order, so a null inventory together with a null
        // currencyController reports "inventory".
        if (!inventory_ || !currencyController_ || !insufficientAmountHandlerController_) {
            throw sys::ArgumentNullException("Value cannot be null. (Parameter '" +
                                             std::string(!inventory_ ? "inventory"
                                                         : !currencyController_
                                                             ? "currencyController"
                                                             : "insufficientAmountHandlerController") +
                                             "')");
        }
    }

    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsAvailable() const override { return isAvailable_; }
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> CanBeFulfilled() const override { return canBeFullfilled_; }
    const sys::Ref<Inventory::IStackableInventoryItem<T>>& CurrencyController() const {
        return currencyController_;
    }
    // The controller supplies only the id in this class; amounts are read, removed and given back
    // through the inventory and the handler controller. Taking the id from one place keeps the
    // affordability check, the charge and the refund on the same currency.
    const std::string& CurrencyId() const { return currencyController_->Id(); }
    const T& Price() const { return price_; }
    const std::string& PurchaseOptionId() const { return purchaseOptionId_; }

    // The owned amount of the currency; null when the inventory keeps that id as another amount type.
    sys::Ref<rx::IReadOnlyReactiveProperty<T>> OnCurrencyAmountChanged() const {
        return inventory_->template GetStackableItemAmount<T>(CurrencyId());
    }

    // The base runs first, so availability already reflects the requirements before the amount is
    // followed. When the amount is null, canBeFullfilled_ keeps its starting value of false.
    void Initialize() override {
        PurchaseOption::Initialize();
        // Drops the amount subscription of an earlier call, so that one change is not handled
        // twice.
        disposables_.Clear();
        if (auto amount = OnCurrencyAmountChanged()) {
            // The option owns the subscription, so a strong capture could keep the option alive
            // through itself. The weak pointer has the base type, since enable_shared_from_this
            // sits on PurchaseOption, and is cast down in the callback. Without a shared owner,
            // lock() gives null and the callback does nothing.
            std::weak_ptr<PurchaseOption> weak = weak_from_this();
            disposables_.Add(amount->Subscribe([weak](const T&) {
                if (auto self = std::static_pointer_cast<CurrencyPurchaseOption>(weak.lock())) {
                    // The inventory is asked about the whole price instead of comparing the amount
                    // passed in, so the rule for what counts as affordable stays in one place.
                    self->canBeFullfilled_->SetValue(
                        self->inventory_->CanAfford(self->CurrencyId(), self->price_));
                    self->UpdateIsAvailable();
                }
            }));
        } else {
            sys::Log::Error("Purchase option " + purchaseOptionId_ + ": the inventory keeps " + CurrencyId() +
                            " as another amount type; it cannot be paid with");
        }
        if (Requirements().empty()) {
            isAvailable_->SetValue(true);
        }
    }
    void Dispose() override {
        PurchaseOption::Dispose();
        disposables_.Clear();
    }

    // The payment was taken but the rewards could not be granted: the price goes back.
    void OnRewardsNotGranted() override {
        // Runs after a successful payment, so an exception from Add is logged and kept here
        // instead of reaching the offer. price_ is not written after construction, so the amount
        // returned equals the amount charged: 500 taken, 500 given back.
        try {
            inventory_->template Add<T>(CurrencyId(), price_, purchaseOptionId_);
            sys::Log::Warning("Purchase option " + purchaseOptionId_ +
                              ": the rewards could not be granted, so " + Inventory::AmountText(price_) +
                              " " + CurrencyId() + " were given back");
        } catch (const std::exception& e) {
            sys::Log::Error("Purchase option " + purchaseOptionId_ + ": the payment of " +
                            Inventory::AmountText(price_) + " " + CurrencyId() + " could not be given back");
            sys::Log::Exception(e);
        }
    }

protected:
    // canBeFullfilled_ is not consulted, because a shortfall has to reach the handlers. With 300
    // owned and a price of 500 the removal is still attempted, and NotEnoughCurrency is returned
    // only if it ends in false.
    tasks::Task<Result> Fulfill() override {
        // Checked before the removal, so unmet requirements cost the player nothing.
        if (!AreRequirementsFulfilled()) {
            co_return Failure(RequirementsNotFulfilled);
        }
        const bool paid = co_await insufficientAmountHandlerController_->template TryRemove<T>(
            CurrencyId(), price_, sys::Any(std::string()), purchaseOptionId_,
            Inventory::InsufficientAmountHandlerMode::None);
        if (!paid) {
            co_return Failure(NotEnoughCurrency);
        }
        // Reached only once the price was removed; a refused payment must not use up a
        // requirement.
        UseRequirements();
        co_return Success();
    }
    // Affordability is left out: with the requirements met and 300 owned of a price of 500, the
    // option is available but cannot be fulfilled.
    void UpdateIsAvailable() override { isAvailable_->SetValue(AreRequirementsFulfilled()); }

private:
    sys::Ref<Inventory::IInsufficientAmountHandlerController> insufficientAmountHandlerController_;
    sys::Ref<rx::ReactiveProperty<bool>> canBeFullfilled_ = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    sys::Ref<Inventory::IStackableInventoryItem<T>> currencyController_;
    T price_;
    sys::Ref<rx::ReactiveProperty<bool>> isAvailable_ = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    std::string purchaseOptionId_;
    sys::Ref<Inventory::IInventoryItemCollection> inventory_;
    rx::CompositeDisposable disposables_;
};

} // namespace Kavo::Shop
