/*
 * Checks that a battle pass config is consistent and words the first fault it finds. FindFault
 * returns the fault as data and Validate throws it. The checks build on each other: the first
 * track can be read only once the list is known not to be empty, and its reward count stands for
 * all tracks only once they are known to match.
 */
#include "BattlePass/BattlePassConfig.h"

#include "system/Exceptions.h"

namespace Kavo::BattlePass {

std::string BattlePassConfigFault::Message() const {
    switch (FaultKind) {
    case Kind::NoTracks:
        return "BattlePassConfig: tracks is null or empty";
    case Kind::TrackRewardCount:
        return "BattlePassConfig: track " + std::to_string(Index) +
               " has different number of rewards than the first track";
    case Kind::LadderLength:
        return "BattlePassConfig: required progress per level has different length than the number of "
               "rewards";
    case Kind::LadderOrder:
        break;
    }
    return "BattlePassConfig: level " + std::to_string(Index) +
           " has required progress less than or equal to the previous level";
}

void BattlePassConfig::Validate() const {
    if (auto fault = FindFault()) {
        throw sys::InvalidOperationException(fault->Message());
    }
}

std::optional<BattlePassConfigFault> BattlePassConfig::FindFault() const {
    using Kind = BattlePassConfigFault::Kind;
    if (Tracks.empty()) {
        return BattlePassConfigFault{Kind::NoTracks, 0};
    }
    // A null track counts as one without rewards.
    auto rewardCount = [](const sys::Ref<BattlePassTrackConfig>& track) {
        return track ? track->RewardsPerLevel.size() : 0;
    };
    const std::size_t count = rewardCount(Tracks.front());
    for (std::size_t i = 1; i < Tracks.size(); ++i) {
        if (rewardCount(Tracks[i]) != count) {
            return BattlePassConfigFault{Kind::TrackRewardCount, i};
        }
    }
    if (RequiredProgressPerLevel.size() != count) {
        return BattlePassConfigFault{Kind::LadderLength, 0};
    }
    // Starting at -1 allows a requirement of 0 at level 0 but no negative one. A ladder of 0, 100,
    // 100 fails at level 2, since 100 <= 100.
    std::int64_t previous = -1;
    for (std::size_t level = 0; level < RequiredProgressPerLevel.size(); ++level) {
        if (RequiredProgressPerLevel[level] <= previous) {
            return BattlePassConfigFault{Kind::LadderOrder, level};
        }
        previous = RequiredProgressPerLevel[level];
    }
    return std::nullopt;
}

} // namespace Kavo::BattlePass
