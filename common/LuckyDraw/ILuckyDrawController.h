// The lucky draw as the game plays it: the current event and whether it runs, the default event's
// cycle, the slots won in this event or cycle, the price of the next spin, and the spin itself.
#pragma once

#include "Inventory/Runtime/Items/IInventoryItem.h"
#include "LuckyDraw/LuckyDrawEventConfig.h"
#include "LuckyDraw/LuckyDrawEventRewardConfig.h"
#include "LuckyDraw/LuckyDrawProcessingReward.h"
#include "LuckyDraw/LuckyDrawRewardSequence.h"
#include "ProcessingPipelines/IProcessingPipeline.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"
#include "system/TimeSpan.h"
#include "tasks/Task.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Kavo::LuckyDraw {

class ILuckyDrawController : public virtual sys::Object {
public:
    using Items = std::vector<sys::Ref<Inventory::IInventoryItem>>;
    // The presentation's animation of a spin that lands on the given slot.
    using SpinAction = std::function<tasks::Task<>(std::int32_t slotIndex)>;

    // Pays the next price, picks an unclaimed slot by weight, awaits the action and claims the
    // slot; false, with nothing changed, when there is no event, nothing to win or no money.
    virtual tasks::Task<bool> TrySpin(SpinAction spinAction) = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<Items>> NextSpinCost() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<LuckyDrawEventConfig>>>
    CurrentEventConfig() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<LuckyDrawEventRewardConfig>>>
    CurrentEventRewardConfig() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsEventActive() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveCollection<std::int32_t>> ClaimedSlots() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> SpinsSinceEventStart() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> CurrentRestartCycleIndex() const = 0;
    // A slot's rewards as it is claimed, before it joins ClaimedSlots.
    virtual sys::Ref<rx::IObservable<LuckyDrawRewardSequence>> OnSlotClaimed() const = 0;
    virtual sys::Ref<ProcessingPipelines::IProcessingPipeline<LuckyDrawProcessingReward>>
    RewardsProcessingPipeline() const = 0;
    virtual sys::TimeSpan TimeLeftUntilCurrentEventEnd() = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<LuckyDrawRewardSequence>>
    GetRewardsForSlot(std::int32_t slotIndex) = 0;
    virtual LuckyDrawItemConfig::Rarity GetRarityForSlot(std::int32_t slotIndex) = 0;
};

} // namespace Kavo::LuckyDraw
