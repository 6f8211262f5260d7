// The install's account and usage facts: its own user id, sessions, play time, the last write,
// real-money purchases and adverts watched. Texts this game never sets stay absent or as read.
#pragma once

#include "Domain/Saving/UnvalidatedPurchaseSaveData.h"
#include "system/DateTimeOffset.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Kavo::Template::Saving {

struct MetaSaveData {
    std::optional<std::string> FirebaseUserId;
    std::string SDKUserId;
    std::optional<std::string> AppleUserId;
    sys::DateTimeOffset FirstSessionTimestamp;
    sys::DateTimeOffset LastSessionTimestamp;
    std::optional<std::string> FirstSessionAppVersion;
    sys::DateTimeOffset LastSaveTimestamp;
    std::optional<std::string> LastSaveAppVersion;
    std::int32_t SessionCount = 0;
    double TotalPlaytimeSeconds = 0.0;
    double UnvalidatedIAPSpend = 0.0;
    // An absent list reads as an empty one.
    std::vector<UnvalidatedPurchaseSaveData> UnvalidatedPurchases;
    std::int32_t TotalAdsWatchedCount = 0;

    template <class V> void Describe(V& v) {
        v("FirebaseUserId", FirebaseUserId);
        v("SDKUserId", SDKUserId);
        v("AppleUserId", AppleUserId);
        v("FirstSessionTimestamp", FirstSessionTimestamp);
        v("LastSessionTimestamp", LastSessionTimestamp);
        v("FirstSessionAppVersion", FirstSessionAppVersion);
        v("LastSaveTimestamp", LastSaveTimestamp);
        v("LastSaveAppVersion", LastSaveAppVersion);
        v("SessionCount", SessionCount);
        v("TotalPlaytimeSeconds", TotalPlaytimeSeconds);
        v("UnvalidatedIAPSpend", UnvalidatedIAPSpend);
        v("UnvalidatedPurchases", UnvalidatedPurchases);
        v("TotalAdsWatchedCount", TotalAdsWatchedCount);
    }

    // A new record, with a new SDKUserId.
    static std::shared_ptr<MetaSaveData> Create();
    // After the record is read: an empty SDKUserId is replaced by a new one.
    void OnAfterDeserialize();
};

} // namespace Kavo::Template::Saving
