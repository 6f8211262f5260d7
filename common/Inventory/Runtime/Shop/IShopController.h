// The shop: its offers by category id and index, and one stream of every completed purchase.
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
    // Each subscription listens to every offer and lets them all go when disposed.
    virtual sys::Ref<rx::IObservable<ShopOfferPurchase>> OnShopOfferPurchased() const = 0;

    // The offer at `categoryId` and `indexInCategory`, or null.
    sys::Ref<ShopOfferController> FindOffer(const std::string& categoryId,
                                            std::int32_t indexInCategory) const {
        const OffersByIndex* category = ShopOffersByCategoryId().find(categoryId);
        const sys::Ref<ShopOfferController>* offer = category ? category->find(indexInCategory) : nullptr;
        return offer ? *offer : nullptr;
    }
};

} // namespace Kavo::Shop
