// The presenters of advert and free options: the purchase button alone, nothing of their own.
#pragma once

#include "Inventory/Presentation/Shop/ShopOfferPurchaseOptionPresenter.h"
#include "Inventory/Runtime/Shop/PurchaseOptions/AdPurchaseOption.h"
#include "Inventory/Runtime/Shop/PurchaseOptions/FreePurchaseOption.h"

namespace Kavo::Shop::Presentation {

// The template argument does the matching: the offer view casts its component to the base for
// AdPurchaseOption, so an option of another kind is refused here.
class ShopOfferAdPurchaseOptionPresenter final : public ShopOfferPurchaseOptionPresenter<AdPurchaseOption> {
public:
    ShopOfferAdPurchaseOptionPresenter() = default;
    // The base copies the button but not the offer or option, so a copy refuses clicks until its
    // own SetUp.
    ShopOfferAdPurchaseOptionPresenter(const ShopOfferAdPurchaseOptionPresenter& other) = default;
    ENGINE_CLONEABLE(ShopOfferAdPurchaseOptionPresenter)
};

// A type apart from the advert presenter, so neither takes the other's option.
class ShopOfferFreePurchaseOptionPresenter final
    : public ShopOfferPurchaseOptionPresenter<FreePurchaseOption> {
public:
    ShopOfferFreePurchaseOptionPresenter() = default;
    ShopOfferFreePurchaseOptionPresenter(const ShopOfferFreePurchaseOptionPresenter& other) = default;
    ENGINE_CLONEABLE(ShopOfferFreePurchaseOptionPresenter)
};

} // namespace Kavo::Shop::Presentation
