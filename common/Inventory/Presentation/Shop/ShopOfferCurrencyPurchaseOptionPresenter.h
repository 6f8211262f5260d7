// The presenter of a currency option: what the player owns of the currency (the inventory's
// amount, less the units whose flying icons are still on their way) and what the offer costs.
#pragma once

#include "Inventory/Presentation/InventoryItemAmountPresenter.h"
#include "Inventory/Presentation/Shop/ShopOfferPurchaseOptionPresenter.h"
#include "Inventory/Runtime/Shop/PurchaseOptions/CurrencyPurchaseOption.h"
#include "UI/FlyingIcons/IFlyingIconsController.h"

#include <cstdint>
#include <type_traits>
#include <vector>

namespace Kavo::Shop::Presentation {

// The base's SetUp calls OnPurchaseOptionChanged, which moves the subscriptions to the new option.
// Every notification then runs UpdateText, which ignores the delivered value and works both texts
// out again from the current ones, so it does not matter which source changed first.
template <class T>
class ShopOfferCurrencyPurchaseOptionPresenter
    : public ShopOfferPurchaseOptionPresenter<CurrencyPurchaseOption<T>> {
    using Base = ShopOfferPurchaseOptionPresenter<CurrencyPurchaseOption<T>>;
    using FlyingIconsReference = ReactiveAssets::ReactiveAssetReference<FlyingIcons::IFlyingIconsController>;

public:
    ShopOfferCurrencyPurchaseOptionPresenter() = default;
    // The amount presenters are copied into new objects, so a copy does not write through the
    // original's; both must be non-null, as they are dereferenced here. The owned amount and the
    // subscriptions are left empty until SetUp.
    ShopOfferCurrencyPurchaseOptionPresenter(const ShopOfferCurrencyPurchaseOptionPresenter& other)
        : sys::Object(other), Base(other),
          costPresenter(
              sys::MakeRef<Inventory::Presentation::InventoryItemAmountPresenter>(*other.costPresenter)),
          ownedPriceCurrencyPresenter(sys::MakeRef<Inventory::Presentation::InventoryItemAmountPresenter>(
              *other.ownedPriceCurrencyPresenter)) {
        // A null entry stays null, which keeps the list's length and order; the loops below skip
        // such entries.
        for (const auto& reference : other.flyingIconsControllers) {
            flyingIconsControllers.push_back(reference ? sys::MakeRef<FlyingIconsReference>(*reference)
                                                       : nullptr);
        }
    }
    ~ShopOfferCurrencyPurchaseOptionPresenter() override { optionSubscriptions_.Clear(); }

    sys::Ref<Inventory::Presentation::InventoryItemAmountPresenter> costPresenter =
        sys::MakeRef<Inventory::Presentation::InventoryItemAmountPresenter>();
    sys::Ref<Inventory::Presentation::InventoryItemAmountPresenter> ownedPriceCurrencyPresenter =
        sys::MakeRef<Inventory::Presentation::InventoryItemAmountPresenter>();
    std::vector<sys::Ref<FlyingIconsReference>> flyingIconsControllers;

protected:
    void OnPurchaseOptionChanged(const sys::Ref<CurrencyPurchaseOption<T>>& purchaseOption) override {
        // Cleared first, so that no callback of the former option runs while owned_ is being
        // replaced.
        optionSubscriptions_.Clear();
        owned_ = purchaseOption->OnCurrencyAmountChanged();
        // Held weakly, since a strong pointer in the callback would keep the presenter alive for
        // as long as the subscription lasts. IsAlive is checked as well, because a destroyed
        // component may still be referenced.
        std::weak_ptr<engine::Component> weak = this->weak_from_this();
        auto update = [weak](const auto&) {
            auto self = std::static_pointer_cast<ShopOfferCurrencyPurchaseOptionPresenter>(weak.lock());
            if (self && self->IsAlive()) {
                self->UpdateText();
            }
        };
        if (owned_) {
            optionSubscriptions_.Add(owned_->Subscribe(update));
        }
        for (const auto& reference : flyingIconsControllers) {
            if (auto controller = reference ? reference->Value() : nullptr) {
                optionSubscriptions_.Add(controller->OutstandingCount()->Subscribe(update));
            }
        }
        // Needed when the option gives no owned amount and no controller is bound: nothing was
        // subscribed then, yet the price must still be written.
        UpdateText();
    }
    void OnDestroy() override {
        Base::OnDestroy();
        optionSubscriptions_.Clear();
    }

    // What the player owns now, less what is still flying towards a counter.
    virtual void UpdateText() {
        const auto& option = this->PurchaseOption();
        if (!option) {
            return;
        }
        T owned = owned_ ? owned_->Value() : Inventory::ZeroAmount<T>();
        // Other amount types skip the subtraction at compile time and show the owned amount whole.
        // For int and float, 120 owned with 15 and 5 icons outstanding on two controllers shows
        // 100.
        if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, float>) {
            for (const auto& reference : flyingIconsControllers) {
                if (auto controller = reference ? reference->Value() : nullptr) {
                    owned -= static_cast<T>(controller->OutstandingCount()->Value());
                }
            }
        }
        // Both texts take the option's currency id, so the owned amount and the price are shown in
        // the same currency.
        ownedPriceCurrencyPresenter->template Present<T>(option->CurrencyId(), owned);
        costPresenter->template Present<T>(option->CurrencyId(), option->Price());
    }

private:
    // Null before set-up, or when the option gives no amount to follow; UpdateText then counts
    // zero as owned.
    sys::Ref<rx::IReadOnlyReactiveProperty<T>> owned_;
    // Separate from the base's subscriptions, which are private to it and which its SetUp clears
    // by itself; this class has to clear its own on each new option and on destruction.
    rx::CompositeDisposable optionSubscriptions_;
};

// Takes options priced in whole units; an option with a float price is a different type and fails
// the offer view's cast.
class ShopOfferIntCurrencyPurchaseOptionPresenter final
    : public ShopOfferCurrencyPurchaseOptionPresenter<std::int32_t> {
public:
    ShopOfferIntCurrencyPurchaseOptionPresenter() = default;
    ShopOfferIntCurrencyPurchaseOptionPresenter(const ShopOfferIntCurrencyPurchaseOptionPresenter& other) =
        default;
    ENGINE_CLONEABLE(ShopOfferIntCurrencyPurchaseOptionPresenter)
};

// The outstanding icon count is converted to float before it is subtracted, so a fractional owned
// amount keeps its fraction.
class ShopOfferFloatCurrencyPurchaseOptionPresenter final
    : public ShopOfferCurrencyPurchaseOptionPresenter<float> {
public:
    ShopOfferFloatCurrencyPurchaseOptionPresenter() = default;
    ShopOfferFloatCurrencyPurchaseOptionPresenter(
        const ShopOfferFloatCurrencyPurchaseOptionPresenter& other) = default;
    ENGINE_CLONEABLE(ShopOfferFloatCurrencyPurchaseOptionPresenter)
};

} // namespace Kavo::Shop::Presentation
