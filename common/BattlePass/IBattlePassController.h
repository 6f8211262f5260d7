// A battle pass as the game plays it: progress, the reached level, bought tracks and claims, and
// whether the pass's window is open.
#pragma once

#include "BattlePass/BattlePassConfig.h"
#include "BattlePass/ClaimedItem.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"
#include "system/TimeSpan.h"
#include "tasks/Task.h"

#include <cstdint>

namespace Kavo::BattlePass {

class IBattlePassController : public virtual sys::Object {
public:
    virtual const sys::Ref<BattlePassConfig>& Config() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveCollection<std::int32_t>> UnlockedTracks() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveCollection<ClaimedItem>> ClaimedItems() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsActive() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> Progress() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> CurrentRestartCycleIndex() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> ReachedLevel() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsAnyRewardClaimable() const = 0;

    virtual void AddProgress(std::int32_t progress) = 0;
    // Throws InvalidOperationException "Level is not claimable"; returns the granted rewards.
    virtual const Inventory::SerializableInventoryItemCollection& ClaimReward(const ClaimedItem& key) = 0;
    const Inventory::SerializableInventoryItemCollection& ClaimReward(std::int32_t trackIndex,
                                                                      std::int32_t levelIndex) {
        return ClaimReward(ClaimedItem{trackIndex, levelIndex});
    }
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> GetIsClaimable(const ClaimedItem& key) = 0;
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> GetIsClaimable(std::int32_t trackIndex,
                                                                 std::int32_t levelIndex) {
        return GetIsClaimable(ClaimedItem{trackIndex, levelIndex});
    }
    // Throws InvalidOperationException "Track is already unlocked"; false when the purchase failed.
    virtual tasks::Task<bool> TryUnlockTrack(std::int32_t trackIndex) = 0;
    virtual sys::TimeSpan GetTimeUntilInActive() = 0;
};

} // namespace Kavo::BattlePass
