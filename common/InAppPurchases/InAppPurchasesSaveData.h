// The ids of the non-consumable products the player owns, so that a product saved as owned counts
// as owned at the next start before the store answers.
#pragma once

#include <string>
#include <vector>

namespace Kavo::InAppPurchases {

struct InAppPurchasesSaveData {
    // Each id once, in the order the products became owned.
    std::vector<std::string> PurchasedNonConsumableIds;

    template <class V> void Describe(V& v) { v("PurchasedNonConsumableIds", PurchasedNonConsumableIds); }
};

} // namespace Kavo::InAppPurchases
