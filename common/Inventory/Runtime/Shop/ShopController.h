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

private:
    sys::OrderedMap<std::string, OffersByIndex> shopOffersByCategoryId_;
    sys::Ref<rx::IObservable<ShopOfferPurchase>> onShopOfferPurchased_;
};

} // namespace Kavo::Shop

SYS_TYPE_BASES(Kavo::Shop::ShopController, Kavo::Shop::IShopController)
