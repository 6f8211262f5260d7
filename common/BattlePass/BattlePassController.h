// The battle pass model over one config: progress against the level ladder, claims granted to the
// inventory, tracks unlocked by default or bought, and the window's lifecycle on the time
// provider's clock, restarting in cycles when the config asks for it.
#pragma once

#include "BattlePass/IBattlePassController.h"
#include "Initalizables/IInitializable.h"
#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "Saving/ISaveWrites.h"
#include "TimeProvider/ITimeProvider.h"
#include "rx/Disposable.h"
#include "tasks/CancellationTokenSource.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Kavo::BattlePass {

class BattlePassController final : public IBattlePassController,
                                   public Initializables::IInitializable,
                                   public rx::IDisposable,
                                   public std::enable_shared_from_this<BattlePassController> {
public:
    static constexpr const char* Faucet = "BattlePass";

    BattlePassController(sys::Ref<BattlePassConfig> config,
                         sys::Ref<Inventory::IInventoryItemCollection> inventory,
                         sys::Ref<TimeProviders::ITimeProvider> timeProvider,
                         const std::vector<ClaimedItem>& claimedItems,
                         const std::vector<std::int32_t>& unlockedTracks, std::int32_t progress,
                         std::int32_t currentRestartCycleIndex);
    ~BattlePassController() override;

    const sys::Ref<BattlePassConfig>& Config() const override { return config_; }
    sys::Ref<rx::IReadOnlyReactiveCollection<std::int32_t>> UnlockedTracks() const override {
        return unlockedTracks_;
    }
    sys::Ref<rx::IReadOnlyReactiveCollection<ClaimedItem>> ClaimedItems() const override {
        return claimedItems_;
    }
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsActive() const override { return isActive_; }
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> Progress() const override { return progress_; }
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> CurrentRestartCycleIndex() const override {
        return currentRestartCycleIndex_;
    }
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> ReachedLevel() const override {
        return reachedLevel_;
    }
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsAnyRewardClaimable() const override {
        return isAnyRewardClaimable_;
    }

    using IBattlePassController::ClaimReward;
    using IBattlePassController::GetIsClaimable;

    void AddProgress(std::int32_t progress) override;
    const Inventory::SerializableInventoryItemCollection& ClaimReward(const ClaimedItem& key) override;
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> GetIsClaimable(const ClaimedItem& key) override;
    // While a track's purchase is in flight a second call for it returns false at once. The store
    // is told the purchase is done only once the saved record holds the track (see SetSaveWrites).
    tasks::Task<bool> TryUnlockTrack(std::int32_t trackIndex) override;
    sys::TimeSpan GetTimeUntilInActive() override;

    // The file that keeps this pass's record; without one a purchase is confirmed at once.
    void SetSaveWrites(sys::Ref<Saving::ISaveWrites> saveWrites) { saveWrites_ = std::move(saveWrites); }
    // Unlocks a track whose purchase arrived without a request (delivered again at start); false
    // when it was unlocked already.
    bool UnlockBoughtTrack(std::int32_t trackIndex);
    tasks::Task<> WhenSaved() const;

    // Starts the window's lifecycle.
    void Initialize() override;
    // Stops the lifecycle.
    void Dispose() override;

private:
    static tasks::Task<> RunLifecycle(sys::WeakRef<BattlePassController> weak,
                                      tasks::CancellationToken token);
    static tasks::Task<bool> PurchaseTrack(sys::Ref<BattlePassController> self, std::int32_t trackIndex);
    bool EvaluateIsClaimable(const ClaimedItem& key) const;
    void EvaluateClaimables();
    void UpdateReachedLevel();
    void Advance();
    void ResetForRestart();
    void AddDefaultTracks();
    sys::DateTimeOffset Now() { return timeProvider_->GetNowUTC(); }

    sys::Ref<BattlePassConfig> config_;
    sys::Ref<Inventory::IInventoryItemCollection> inventory_;
    sys::Ref<TimeProviders::ITimeProvider> timeProvider_;
    sys::Ref<Saving::ISaveWrites> saveWrites_;
    sys::Ref<rx::ReactiveCollection<ClaimedItem>> claimedItems_;
    sys::Ref<rx::ReactiveCollection<std::int32_t>> unlockedTracks_;
    sys::Ref<rx::ReactiveProperty<bool>> isActive_;
    sys::Ref<rx::ReactiveProperty<std::int32_t>> progress_;
    sys::Ref<rx::ReactiveProperty<std::int32_t>> currentRestartCycleIndex_;
    sys::Ref<rx::ReactiveProperty<std::int32_t>> reachedLevel_;
    sys::Ref<rx::ReactiveProperty<bool>> isAnyRewardClaimable_;
    std::unordered_map<ClaimedItem, sys::Ref<rx::ReactiveProperty<bool>>> claimables_;
    std::unordered_set<std::int32_t> purchasesInFlight_;
    sys::DateTimeOffset currentStartTime_;
    sys::DateTimeOffset currentEndTime_;
    sys::Ref<tasks::CancellationTokenSource> lifetime_;
    rx::CompositeDisposable disposables_;
};

} // namespace Kavo::BattlePass

SYS_TYPE_BASES(Kavo::BattlePass::BattlePassController, Kavo::BattlePass::IBattlePassController,
               Kavo::Initializables::IInitializable, rx::IDisposable)
