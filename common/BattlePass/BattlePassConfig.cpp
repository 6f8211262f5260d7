#include "BattlePass/BattlePassConfig.h"

#include "system/Exceptions.h"

namespace Kavo::BattlePass {

void BattlePassConfig::Validate() const {
    if (Tracks.empty()) {
        throw sys::InvalidOperationException("BattlePassConfig: tracks is null or empty");
    }
    auto rewardCount = [](const sys::Ref<BattlePassTrackConfig>& track) {
        return track ? track->RewardsPerLevel.size() : 0;
    };
    const std::size_t count = rewardCount(Tracks.front());
    for (std::size_t i = 1; i < Tracks.size(); ++i) {
        if (rewardCount(Tracks[i]) != count) {
            throw sys::InvalidOperationException("BattlePassConfig: track " + std::to_string(i) +
                                                 " has different number of rewards than the first track");
        }
    }
    if (RequiredProgressPerLevel.size() != count) {
        throw sys::InvalidOperationException(
            "BattlePassConfig: required progress per level has different length than the number of rewards");
    }
    std::int64_t previous = -1;
    for (std::size_t level = 0; level < RequiredProgressPerLevel.size(); ++level) {
        if (RequiredProgressPerLevel[level] <= previous) {
            throw sys::InvalidOperationException(
                "BattlePassConfig: level " + std::to_string(level) +
                " has required progress less than or equal to the previous level");
        }
        previous = RequiredProgressPerLevel[level];
    }
}

} // namespace Kavo::BattlePass
