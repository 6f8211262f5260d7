// How often each shop offer was bought. Offer ids are kept with every "." replaced by "DOT": the
// saved files rely on that form.
#pragma once

#include "system/OrderedMap.h"

#include <cstdint>
#include <span>
#include <string>

namespace Kavo::Template::Shop {

struct ShopSaveData {
    sys::OrderedMap<std::string, std::int32_t> BoughtCountByOfferId;

    template <class V> void Describe(V& v) { v("BoughtCountByOfferId", BoughtCountByOfferId); }

    static std::string StripDotsFromOfferId(const std::string& offerId);

    // For each id: its count ends under the "DOT" form, merged (summed) with a count kept under the
    // id as given; an id with neither gets the "DOT" form with 0.
    void EnsureOfferExists(std::span<const std::string> offerIds);

    // After the record is read: the no-ads offer is always present.
    void OnAfterDeserialize();

    // Every key in its "DOT" form; counts of keys that meet in one form are summed.
    static sys::OrderedMap<std::string, std::int32_t>
    WithDotsStripped(const sys::OrderedMap<std::string, std::int32_t>& counts);

    static constexpr const char* NoAdsOfferId = "com.hollowpine.template.noads";
};

} // namespace Kavo::Template::Shop
