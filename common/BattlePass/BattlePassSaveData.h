// What is kept of each battle pass: bought tracks, claims, progress and the ended windows, keyed
// by the pass's id in a collection kept in a file of its own.
#pragma once

#include "BattlePass/ClaimedItem.h"
#include "system/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Kavo::BattlePass {

struct BattlePassSaveData {
    std::string Id;
    std::vector<std::int32_t> UnlockedTracks;
    std::vector<ClaimedItem> ClaimedItems;
    std::int32_t Progress = 0;
    std::int32_t CurrentRestartCycleIndex = 0;

    template <class V> void Describe(V& v) {
        v("Id", Id);
        v("UnlockedTracks", UnlockedTracks);
        v("ClaimedItems", ClaimedItems);
        v("Progress", Progress);
        v("CurrentRestartCycleIndex", CurrentRestartCycleIndex);
    }
};

struct BattlePassSaveDataCollection {
    sys::OrderedMap<std::string, std::shared_ptr<BattlePassSaveData>> Items;

    template <class V> void Describe(V& v) { v("Items", Items); }
    // An absent record in the dictionary reads as a new one.
    void OnAfterDeserialize() {
        for (auto& [id, record] : Items) {
            if (!record) {
                record = std::make_shared<BattlePassSaveData>();
                record->Id = id;
            }
        }
    }
};

} // namespace Kavo::BattlePass
