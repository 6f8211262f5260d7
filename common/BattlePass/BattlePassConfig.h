// A battle pass as designed: its window and restart cycle, the progress each level needs, and per
// track the rewards of each level, whether it is free, and the product that unlocks it.
#pragma once

#include "InAppPurchases/InAppPurchaseReactiveAssets.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/SerializableInventoryItemCollection.h"
#include "system/DateTimeOffset.h"
#include "system/Object.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Kavo::BattlePass {

class BattlePassTrackConfig final : public sys::Object {
public:
    // Index = level; entry 0 is the start and is empty.
    std::vector<Inventory::SerializableInventoryItemCollection> RewardsPerLevel;
    bool IsUnlockedByDefault = false;
    sys::Ref<InAppPurchases::ConsumableInAppPurchaseReactiveAsset> Purchase;
};

// The first fault of a config: what is wrong and the track or level it concerns.
struct BattlePassConfigFault {
    enum class Kind { NoTracks, TrackRewardCount, LadderLength, LadderOrder };
    Kind FaultKind = Kind::NoTracks;
    // The track (TrackRewardCount) or the level (LadderOrder); 0 otherwise.
    std::size_t Index = 0;
    std::string Message() const;
};

class BattlePassConfig final : public sys::Object {
public:
    std::string Id;
    std::vector<sys::Ref<BattlePassTrackConfig>> Tracks;
    std::int64_t StartTimeTimestampUTCSeconds = 0;
    std::int64_t EndTimeTimestampUTCSeconds = 0;
    // Index = level; entry 0 is 0.
    std::vector<std::int32_t> RequiredProgressPerLevel;
    bool RestartWhenOver = false;
    std::int64_t RestartWaitTimeSeconds = 0;
    bool ResetOnRestart = false;

    sys::DateTimeOffset StartTime() const {
        return sys::DateTimeOffset::FromUnixTimeSeconds(StartTimeTimestampUTCSeconds);
    }
    sys::DateTimeOffset EndTime() const {
        return sys::DateTimeOffset::FromUnixTimeSeconds(EndTimeTimestampUTCSeconds);
    }
    sys::TimeSpan RestartWaitTime() const {
        return sys::TimeSpan::FromTicks(RestartWaitTimeSeconds * sys::TimeSpan::TicksPerSecond);
    }

    // The first fault found, as InvalidOperationException: no tracks, tracks of unequal length, a
    // progress ladder of another length, or a requirement not above the previous level's.
    void Validate() const;
    // The fault Validate reports, without throwing; empty for a valid config.
    std::optional<BattlePassConfigFault> FindFault() const;
};

} // namespace Kavo::BattlePass
