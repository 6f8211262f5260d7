// The shop: its offers by category id and index, and one signal for every completed purchase.
#pragma once

#include "Inventory/Runtime/Shop/ShopOfferController.h"
#include "system/OrderedMap.h"

#include <cstdint>
#include <string>

namespace Kavo::Shop {

struct ShopOfferPurchase {
    sys::Ref<ShopOfferController> offer;
    sys::Ref<IReadOnlyPurchaseOption> purchaseOption;
};

class IShopController : public virtual sys::Object {
public:
    using OffersByIndex = sys::OrderedMap<std::int32_t, sys::Ref<ShopOfferController>>;

    virtual const sys::OrderedMap<std::string, OffersByIndex>& ShopOffersByCategoryId() const = 0;
    virtual sys::Ref<rx::IObservable<ShopOfferPurchase>> OnShopOfferPurchased() const = 0;
};

} // namespace Kavo::Shop
