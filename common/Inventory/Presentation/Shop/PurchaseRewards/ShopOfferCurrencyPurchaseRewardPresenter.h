// The presenter of a currency reward: the currency and its amount, following the amount, and a
// burst of flying icons from the presenter when the reward is granted. Set up again, it lets the
// previous reward go.
#pragma once

#include "Inventory/Presentation/InventoryItemAmountPresenter.h"
#include "Inventory/Presentation/Shop/PurchaseRewards/ShopOfferCurrencyRewardPresenterBase.h"
#include "Inventory/Runtime/Items/InventoryAmountTypes.h"
#include "Inventory/Runtime/Shop/PurchaseRewards/CurrencyPurchaseReward.h"
#include "UI/Text/FloatExtensionMethods.h"
#include "UI/Text/IntExtensionMethods.h"

#include <cstdint>
#include <string>

namespace Kavo::Shop::Presentation {

// Joins the reward handling of the base to an item amount presenter. SetUp holds the reward, which
// also attaches the grant handler, and then follows its amount. The derived classes fix the
// currency type and turn a granted amount into units for the icon burst.
template <class TCurrency>
class ShopOfferCurrencyPurchaseRewardPresenter
    : public ShopOfferCurrencyRewardPresenterBase<CurrencyPurchaseReward<TCurrency>, TCurrency> {
    using Reward = CurrencyPurchaseReward<TCurrency>;
    using Base = ShopOfferCurrencyRewardPresenterBase<Reward, TCurrency>;

public:
    ShopOfferCurrencyPurchaseRewardPresenter() = default;
    // The amount presenter is duplicated because OnDestroy clears it: if it were shared,
    // destroying one object would clear what the other shows.
    ShopOfferCurrencyPurchaseRewardPresenter(const ShopOfferCurrencyPurchaseRewardPresenter& other)
        : sys::Object(other), Base(other),
          rewardPresenter(other.rewardPresenter
                              ? sys::MakeRef<Inventory::Presentation::InventoryItemAmountPresenter>(
                                    *other.rewardPresenter)
                              : nullptr) {}

    sys::Ref<Inventory::Presentation::InventoryItemAmountPresenter> rewardPresenter =
        sys::MakeRef<Inventory::Presentation::InventoryItemAmountPresenter>();

    void SetUp(const sys::Ref<Reward>& reward) override {
        // Must come before Follow, which takes its weak reference from the reward held here. With
        // null it still releases the previous reward's subscriptions.
        this->HoldReward(reward);
        if (!reward) {
            return;
        }
        // The callback captures nothing and receives the presenter and reward as arguments, so the
        // subscription owns neither. The first template argument has to be a type this object
        // really has, as the base casts to it without a check.
        this->template Follow<ShopOfferCurrencyPurchaseRewardPresenter, TCurrency>(
            reward->Amount(), [](ShopOfferCurrencyPurchaseRewardPresenter& self,
                                 const sys::Ref<Reward>& shown, const TCurrency& amount) {
                // Null when the object was copied from one that had no amount presenter.
                if (self.rewardPresenter) {
                    self.rewardPresenter->template Present<TCurrency>(shown->CurrencyId(), amount);
                }
            });
    }

    // The amount in its abbreviated currency form at a monospace advance of 0.56 em.
    virtual std::string CurrencyToString(const TCurrency& currency) {
        // Used for a currency type whose presenter does not override this; the int and float
        // presenters below do.
        return Inventory::AmountText(currency);
    }

protected:
    void OnDestroy() override {
        if (rewardPresenter) {
            rewardPresenter->Clear();
        }
        // The base destructor releases again, which does no harm since the grant subscription is
        // nulled here. The reward itself stays held, so CurrentReward still returns it.
        this->ReleaseReward();
    }
};

class ShopOfferIntCurrencyPurchaseRewardPresenter final
    : public ShopOfferCurrencyPurchaseRewardPresenter<std::int32_t> {
public:
    ShopOfferIntCurrencyPurchaseRewardPresenter() = default;
    // The defaulted copy also copies the virtual sys::Object base, which the hand-written
    // constructor above has to name.
    ShopOfferIntCurrencyPurchaseRewardPresenter(const ShopOfferIntCurrencyPurchaseRewardPresenter& other) =
        default;
    ENGINE_CLONEABLE(ShopOfferIntCurrencyPurchaseRewardPresenter)

    std::string CurrencyToString(const std::int32_t& currency) override {
        return UI::IntExtensionMethods::ToAbbreviatedCurrencyString(currency, 0.56f);
    }

protected:
    // The grant is already a whole number and is passed on unchanged. A grant of 500 goes to the
    // burst as 500 units together with the particle limit, 20 by default.
    void OnRewardGranted(const std::int32_t& amount) override { Burst(amount); }
};

// The text is formatted from the full float, while the burst takes a 32-bit integer count, so a
// grant is reduced to whole units first.
class ShopOfferFloatCurrencyPurchaseRewardPresenter final
    : public ShopOfferCurrencyPurchaseRewardPresenter<float> {
public:
    ShopOfferFloatCurrencyPurchaseRewardPresenter() = default;
    ShopOfferFloatCurrencyPurchaseRewardPresenter(
        const ShopOfferFloatCurrencyPurchaseRewardPresenter& other) = default;
    ENGINE_CLONEABLE(ShopOfferFloatCurrencyPurchaseRewardPresenter)

    std::string CurrencyToString(const float& currency) override {
        return UI::FloatExtensionMethods::ToAbbreviatedCurrencyString(currency, 0.56f);
    }

protected:
    // Whole units only: 2.75 bursts 2.
    void OnRewardGranted(const float& amount) override { Burst(detail::WholeUnits(amount)); }
};

} // namespace Kavo::Shop::Presentation
