// The ids of the non-consumable products the player owns, in the order they became owned, so
// that a product whose asset believes the record counts as owned before the store answers.
#pragma once

#include <string>
#include <vector>

namespace Kavo::InAppPurchases {

struct InAppPurchasesSaveData {
    std::vector<std::string> PurchasedNonConsumableIds;

    template <class V> void Describe(V& v) { v("PurchasedNonConsumableIds", PurchasedNonConsumableIds); }
    bool operator==(const InAppPurchasesSaveData&) const = default;
};

} // namespace Kavo::InAppPurchases
