// One real-money purchase as the device saw it: the product, what it cost in the store's local
// currency, and when.
#pragma once

#include "system/DateTimeOffset.h"

#include <string>

namespace Kavo::Template::Saving {

struct UnvalidatedPurchaseSaveData {
    std::string ProductId;
    double SpentLocalizedCurrency = 0.0;
    // ISO 4217.
    std::string CurrencyCode;
    // Local time, with the device's UTC offset.
    sys::DateTimeOffset PurchaseTimestamp;

    template <class V> void Describe(V& v) {
        v("ProductId", ProductId);
        v("SpentLocalizedCurrency", SpentLocalizedCurrency);
        v("CurrencyCode", CurrencyCode);
        v("PurchaseTimestamp", PurchaseTimestamp);
    }
};

} // namespace Kavo::Template::Saving
