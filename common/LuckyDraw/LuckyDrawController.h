// The lucky draw model: picks the current event from the configured ones (an upcoming regular
// event before the repeating default one), runs its lifetime on the time provider's clock, prices
// each spin by the spins taken, takes the price, draws the winning slot by weight among those not
// yet won, and publishes the slot's rewards as it is claimed. It grants nothing itself.
#pragma once

#include "Initalizables/IInitializable.h"
#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "LuckyDraw/ILuckyDrawController.h"
#include "ProcessingPipelines/ProcessingPipeline.h"
#include "TimeProvider/ITimeProvider.h"
#include "rx/Disposable.h"
#include "rx/Subject.h"
#include "system/DateTimeOffset.h"
#include "tasks/CancellationTokenSource.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Kavo::LuckyDraw {

class LuckyDrawController final : public ILuckyDrawController,
                                  public Initializables::IInitializable,
                                  public rx::IDisposable,
                                  public std::enable_shared_from_this<LuckyDrawController> {
public:
    static constexpr const char* SpinSink = "LuckyDrawSpin";
    // Draws a float in the closed range between its two arguments.
    using RandomRange = std::function<float(float min, float max)>;

    // Two events that have not ended with one start, or two reward sets with one id, throw
    // ArgumentException. A default event whose cycle has no length is run once, as a regular one.
    LuckyDrawController(const std::vector<std::int32_t>& claimedSlotsSinceLastStart,
                        std::optional<std::string> lastEventId,
                        std::vector<sys::Ref<LuckyDrawEventConfig>> eventConfigs,
                        const std::vector<sys::Ref<LuckyDrawEventRewardConfig>>& rewardConfigs,
                        sys::Ref<Inventory::IInventoryItemCollection> playerInventory,
                        sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isStartableCondition,
                        sys::Ref<TimeProviders::ITimeProvider> timeProvider,
                        std::int32_t currentRestartCycleIndex, RandomRange random);
    ~LuckyDrawController() override;

    // Throws InvalidOperationException "Unsupported item type." for a price that is not a stack
    // of whole or fractional amounts. An action that fails still has its slot claimed; its
    // failure is passed on afterwards.
    tasks::Task<bool> TrySpin(SpinAction spinAction) override;
    sys::Ref<rx::IReadOnlyReactiveProperty<Items>> NextSpinCost() const override { return nextSpinCost_; }
    sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<LuckyDrawEventConfig>>>
    CurrentEventConfig() const override {
        return currentEvent_;
    }
    sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<LuckyDrawEventRewardConfig>>>
    CurrentEventRewardConfig() const override {
        return currentRewardSet_;
    }
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsEventActive() const override { return isEventActive_; }
    sys::Ref<rx::IReadOnlyReactiveCollection<std::int32_t>> ClaimedSlots() const override {
        return claimedSlots_;
    }
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> SpinsSinceEventStart() const override {
        return spinsSinceEventStart_;
    }
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> CurrentRestartCycleIndex() const override {
        return currentRestartCycleIndex_;
    }
    sys::Ref<rx::IObservable<LuckyDrawRewardSequence>> OnSlotClaimed() const override {
        return onSlotClaimed_;
    }
    sys::Ref<ProcessingPipelines::IProcessingPipeline<LuckyDrawProcessingReward>>
    RewardsProcessingPipeline() const override {
        return rewardsProcessingPipeline_;
    }
    // Never negative: an end that has passed leaves zero until the next frame ends the event.
    sys::TimeSpan TimeLeftUntilCurrentEventEnd() override;
    sys::Ref<rx::IReadOnlyReactiveProperty<LuckyDrawRewardSequence>>
    GetRewardsForSlot(std::int32_t slotIndex) override;
    // Throws InvalidOperationException without a current event, ArgumentOutOfRangeException for a
    // slot the current reward set lacks.
    LuckyDrawItemConfig::Rarity GetRarityForSlot(std::int32_t slotIndex) override;

    // Follows the current event, starting the lifetime of each one made current.
    void Initialize() override;
    // Ends the following and cancels the running lifetime.
    void Dispose() override;

private:
    // The regular event's window, or the default event's current cycle, from its start to its end.
    static tasks::Task<> RunLifetime(sys::WeakRef<LuckyDrawController> weak,
                                     sys::Ref<LuckyDrawEventConfig> event, tasks::CancellationToken token);
    static tasks::Task<> WaitUntilStartable(sys::WeakRef<LuckyDrawController> weak,
                                            tasks::CancellationToken token);
    static tasks::Task<bool> Spin(sys::Ref<LuckyDrawController> self, SpinAction spinAction);

    void OnCurrentEventChanged(const sys::Ref<LuckyDrawEventConfig>& event);
    void OnCurrentEventSet(const sys::Ref<LuckyDrawEventConfig>& event);
    void SelectNextEvent();
    void AdvanceCycleIndex();
    void CancelLifetime();
    void UpdateNextSpinCost();
    LuckyDrawRewardSequence RewardsOf(std::int32_t slotIndex) const;
    const sys::Ref<LuckyDrawEventRewardConfig>& RewardSetOf(const LuckyDrawEventConfig& event) const;
    sys::Ref<LuckyDrawEventConfig> CurrentByRule();
    sys::Ref<LuckyDrawEventConfig> NextByRule();
    float UnclaimedWeight(const LuckyDrawEventRewardConfig& set) const;
    std::int32_t Pick(const LuckyDrawEventRewardConfig& set, float total) const;
    // The default event's cycle: its active length, its period, and where cycle `index` starts.
    sys::TimeSpan CycleLength() const;
    sys::TimeSpan CyclePeriod() const;
    sys::DateTimeOffset CycleStart(std::int64_t index) const;
    sys::DateTimeOffset NowUtc() const { return timeProvider_->GetNowUTC(); }
    std::int64_t NowSeconds() const { return NowUtc().ToUnixTimeSeconds(); }

    std::map<std::int64_t, sys::Ref<LuckyDrawEventConfig>> eventsByStart_;
    std::vector<sys::Ref<LuckyDrawEventConfig>> allEvents_;
    sys::Ref<LuckyDrawEventConfig> defaultEvent_;
    std::map<std::string, sys::Ref<LuckyDrawEventRewardConfig>> rewardSetsById_;
    sys::Ref<Inventory::IInventoryItemCollection> playerInventory_;
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isStartable_;
    sys::Ref<TimeProviders::ITimeProvider> timeProvider_;
    RandomRange random_;
    std::optional<std::string> lastEventId_;
    bool lastEventChecked_ = false;

    sys::Ref<rx::ReactiveProperty<sys::Ref<LuckyDrawEventConfig>>> currentEvent_;
    sys::Ref<rx::ReactiveProperty<sys::Ref<LuckyDrawEventRewardConfig>>> currentRewardSet_;
    sys::Ref<rx::ReactiveProperty<bool>> isEventActive_;
    sys::Ref<rx::ReactiveProperty<std::int32_t>> currentRestartCycleIndex_;
    sys::Ref<rx::ReactiveCollection<std::int32_t>> claimedSlots_;
    sys::Ref<rx::ReactiveProperty<std::int32_t>> spinsSinceEventStart_;
    sys::Ref<rx::ReactiveProperty<Items>> nextSpinCost_;
    sys::Ref<ProcessingPipelines::ProcessingPipeline<LuckyDrawProcessingReward>> rewardsProcessingPipeline_;
    sys::Ref<LuckyDrawProcessingReward> processingReward_;
    std::map<std::int32_t, sys::Ref<rx::ReactiveProperty<LuckyDrawRewardSequence>>> slotRewards_;
    sys::Ref<rx::Subject<LuckyDrawRewardSequence>> onSlotClaimed_;
    sys::Ref<tasks::CancellationTokenSource> lifetime_;
    rx::CompositeDisposable following_;
    rx::CompositeDisposable disposables_;
};

} // namespace Kavo::LuckyDraw

SYS_TYPE_BASES(Kavo::LuckyDraw::LuckyDrawController, Kavo::LuckyDraw::ILuckyDrawController,
               Kavo::Initializables::IInitializable, rx::IDisposable)
