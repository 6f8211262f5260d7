// The shop over a fixed set of offers, indexed once at construction.
#pragma once

#include "Inventory/Runtime/Shop/IShopController.h"
#include "system/Type.h"

#include <vector>

namespace Kavo::Shop {

class ShopController final : public IShopController {
public:
    // Two offers at the same category id and index are an ArgumentException.
    explicit ShopController(const std::vector<sys::Ref<ShopOfferController>>& shopOffers);

    const sys::OrderedMap<std::string, OffersByIndex>& ShopOffersByCategoryId() const override {
        return shopOffersByCategoryId_;
    }
    sys::Ref<rx::IObservable<ShopOfferPurchase>> OnShopOfferPurchased() const override {
        return onShopOfferPurchased_;
    }

    // Grants a store purchase of `productId` that was paid and never granted (the store delivers
    // such purchases again at start): the rewards of the first offer with an in-app option of
    // that product. The task fails, so that the purchase stays unconfirmed, when no offer sells it
    // or a reward cannot be granted. Meant as the purchase manager's unrequested-purchase handler.
    tasks::Task<> GrantUndeliveredPurchase(const std::string& productId);
    // The store products its offers sell, each once, in offer order.
    std::vector<std::string> InAppProductIds() const;

private:
    sys::OrderedMap<std::string, OffersByIndex> shopOffersByCategoryId_;
    sys::Ref<rx::IObservable<ShopOfferPurchase>> onShopOfferPurchased_;
};

} // namespace Kavo::Shop

SYS_TYPE_BASES(Kavo::Shop::ShopController, Kavo::Shop::IShopController)
