/*
 * Keeps the purchase counts under ids without dots and merges counts saved under the older
 * spelling of a key. WithDotsStripped builds a whole new map, while EnsureOfferExists works in
 * place on the given ids and also adds missing ones.
 */
#include "Domain/Shop/ShopSaveData.h"

#include <cstdint>
#include <limits>

namespace Kavo::Template::Shop {

namespace {

// Counts never wrap: a sum past the top of the range stays at the top.
std::int32_t AddCounts(std::int32_t a, std::int32_t b) {
    // Added in 64 bits, where 2147483647 + 1 still fits, and then held at 2147483647.
    std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (sum < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(sum);
}

} // namespace

// "a.b" becomes "aDOTb"; an id without dots comes back unchanged, so stripping twice does no harm.
std::string ShopSaveData::StripDotsFromOfferId(const std::string& offerId) {
    std::string out;
    out.reserve(offerId.size());
    for (char c : offerId) {
        if (c == '.') {
            out += "DOT";
        } else {
            out += c;
        }
    }
    return out;
}

void ShopSaveData::EnsureOfferExists(std::span<const std::string> offerIds) {
    for (const std::string& id : offerIds) {
        std::string key = StripDotsFromOfferId(id);
        std::int32_t count = 0;
        if (const std::int32_t* stripped = BoughtCountByOfferId.find(key)) {
            count = *stripped;
        }
        // For an id without dots both lookups would find the same entry, and a count of 2 would
        // become 4.
        if (key != id) {
            if (const std::int32_t* dotted = BoughtCountByOfferId.find(id)) {
                // With "a.b" at 2 and "aDOTb" at 3, "aDOTb" ends at 5 and "a.b" is removed.
                count = AddCounts(count, *dotted);
                BoughtCountByOfferId.erase(id);
            }
        }
        BoughtCountByOfferId.set(key, count);
    }
}

void ShopSaveData::OnAfterDeserialize() {
    const std::string noAds[] = {NoAdsOfferId};
    EnsureOfferExists(noAds);
}

sys::OrderedMap<std::string, std::int32_t>
ShopSaveData::WithDotsStripped(const sys::OrderedMap<std::string, std::int32_t>& counts) {
    sys::OrderedMap<std::string, std::int32_t> out;
    for (const auto& [id, count] : counts) {
        std::string key = StripDotsFromOfferId(id);
        if (std::int32_t* existing = out.find(key)) {
            *existing = AddCounts(*existing, count);
        } else {
            out.insert(std::move(key), count);
        }
    }
    return out;
}

} // namespace Kavo::Template::Shop
