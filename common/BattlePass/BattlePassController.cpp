/*
 * Runs one battle pass: its progress, claims, unlocked tracks and active window. A change of
 * progress or of the number of claims or unlocks reruns EvaluateClaimables, which refreshes the
 * claimable properties already handed out and the overall flag. Initialize starts RunLifecycle,
 * which opens and closes the window by polling the time until Dispose or the destructor cancels
 * it. A bought track goes from TryUnlockTrack through PurchaseTrack, which unlocks it, waits for
 * the save and then confirms the purchase.
 */
#include "BattlePass/BattlePassController.h"

#include "InAppPurchases/ConsumableInAppPurchase.h"
#include "system/Exceptions.h"
#include "system/Log.h"
#include "tasks/Awaitables.h"

#include <algorithm>

namespace Kavo::BattlePass {

BattlePassController::BattlePassController(sys::Ref<BattlePassConfig> config,
                                           sys::Ref<Inventory::IInventoryItemCollection> inventory,
                                           sys::Ref<TimeProviders::ITimeProvider> timeProvider,
                                           const std::vector<ClaimedItem>& claimedItems,
                                           const std::vector<std::int32_t>& unlockedTracks,
                                           std::int32_t progress, std::int32_t currentRestartCycleIndex)
    : config_(std::move(config)), inventory_(std::move(inventory)), timeProvider_(std::move(timeProvider)),
      claimedItems_(sys::MakeRef<rx::ReactiveCollection<ClaimedItem>>(claimedItems)),
      unlockedTracks_(sys::MakeRef<rx::ReactiveCollection<std::int32_t>>(unlockedTracks)),
      isActive_(sys::MakeRef<rx::ReactiveProperty<bool>>(false)),
      progress_(sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(progress)),
      currentRestartCycleIndex_(sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(currentRestartCycleIndex)),
      reachedLevel_(sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(0)),
      isAnyRewardClaimable_(sys::MakeRef<rx::ReactiveProperty<bool>>(false)),
      lifetime_(sys::MakeRef<tasks::CancellationTokenSource>()) {
    if (!config_ || !inventory_ || !timeProvider_) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter '" +
                                         std::string(!config_      ? "config"
                                                     : !inventory_ ? "inventory"
                                                                   : "timeProvider") +
                                         "')");
    }
    // Both calls come before the subscriptions, so the one EvaluateClaimables call at the end
    // covers their changes.
    AddDefaultTracks();
    UpdateReachedLevel();
    // The handlers hold a plain this, so the subscriptions must not outlive the controller; the
    // destructor clears them.
    disposables_.Add(progress_->Subscribe([this](const std::int32_t&) {
        UpdateReachedLevel();
        EvaluateClaimables();
    }));
    disposables_.Add(claimedItems_->ObserveCountChanged()->Subscribe(
        [this](const std::int32_t&) { EvaluateClaimables(); }));
    disposables_.Add(unlockedTracks_->ObserveCountChanged()->Subscribe(
        [this](const std::int32_t&) { EvaluateClaimables(); }));
    EvaluateClaimables();
}

BattlePassController::~BattlePassController() {
    disposables_.Clear();
    if (!lifetime_->IsCancellationRequested()) {
        lifetime_->Cancel();
    }
}

void BattlePassController::AddDefaultTracks() {
    for (std::size_t i = 0; i < config_->Tracks.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        // Unlocked tracks passed to the constructor may already include a default one, and the
        // check avoids a duplicate entry.
        if (config_->Tracks[i] && config_->Tracks[i]->IsUnlockedByDefault &&
            !unlockedTracks_->Contains(index)) {
            unlockedTracks_->Add(index);
        }
    }
}

void BattlePassController::UpdateReachedLevel() {
    const auto& required = config_->RequiredProgressPerLevel;
    // Counts the requirements already met, which gives the level only because the ladder rises
    // from 0. With 0, 100, 250 and a progress of 120, two are met, so the level is 1.
    const auto reached = std::count_if(required.begin(), required.end(),
                                       [this](std::int32_t r) { return r <= progress_->Value(); });
    reachedLevel_->SetValue(static_cast<std::int32_t>(reached) - 1);
}

bool BattlePassController::EvaluateIsClaimable(const ClaimedItem& key) const {
    const auto& required = config_->RequiredProgressPerLevel;
    // Level 0 is the start and carries no reward.
    if (key.LevelIndex <= 0 || static_cast<std::size_t>(key.LevelIndex) >= required.size() ||
        key.TrackIndex < 0 || static_cast<std::size_t>(key.TrackIndex) >= config_->Tracks.size()) {
        return false;
    }
    return !claimedItems_->Contains(key) &&
           progress_->Value() >= required[static_cast<std::size_t>(key.LevelIndex)] &&
           unlockedTracks_->Contains(key.TrackIndex);
}

void BattlePassController::EvaluateClaimables() {
    for (auto& [key, claimable] : claimables_) {
        claimable->SetValue(EvaluateIsClaimable(key));
    }
    // The search stops at the first claimable reward, as one is enough for the flag.
    bool any = false;
    for (std::size_t t = 0; t < config_->Tracks.size() && !any; ++t) {
        const auto& track = config_->Tracks[t];
        const std::size_t levels = track ? track->RewardsPerLevel.size() : 0;
        for (std::size_t l = 1; l < levels && !any; ++l) {
            any =
                EvaluateIsClaimable(ClaimedItem{static_cast<std::int32_t>(t), static_cast<std::int32_t>(l)});
        }
    }
    isAnyRewardClaimable_->SetValue(any);
}

void BattlePassController::AddProgress(std::int32_t progress) {
    progress_->SetValue(progress_->Value() + progress);
}

const Inventory::SerializableInventoryItemCollection&
BattlePassController::ClaimReward(const ClaimedItem& key) {
    if (!EvaluateIsClaimable(key)) {
        throw sys::InvalidOperationException("Level is not claimable");
    }
    // The level was checked against the progress ladder, not this track's list, so at() throws if
    // the list is shorter.
    const auto& rewards = config_->Tracks[static_cast<std::size_t>(key.TrackIndex)]->RewardsPerLevel.at(
        static_cast<std::size_t>(key.LevelIndex));
    for (const auto& item : rewards.Items()) {
        inventory_->Add(item, Faucet);
    }
    // Adding the key also changes the count, which reruns EvaluateClaimables and turns this
    // reward's claimable property false.
    claimedItems_->Add(key);
    // Refers into the config, so it is valid only as long as the config and its reward list are.
    return rewards;
}

sys::Ref<rx::IReadOnlyReactiveProperty<bool>> BattlePassController::GetIsClaimable(const ClaimedItem& key) {
    auto found = claimables_.find(key);
    if (found != claimables_.end()) {
        return found->second;
    }
    // Kept by key so that later callers share the same property and EvaluateClaimables can update
    // it. A key out of range gets a property that is false.
    auto claimable = sys::MakeRef<rx::ReactiveProperty<bool>>(EvaluateIsClaimable(key));
    claimables_.emplace(key, claimable);
    return claimable;
}

// Not a coroutine itself, so both exceptions reach the caller at the call and not through the
// task. A track whose purchase is still running gives false without starting another.
tasks::Task<bool> BattlePassController::TryUnlockTrack(std::int32_t trackIndex) {
    if (unlockedTracks_->Contains(trackIndex)) {
        throw sys::InvalidOperationException("Track is already unlocked");
    }
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= config_->Tracks.size()) {
        throw sys::ArgumentOutOfRangeException("trackIndex");
    }
    if (purchasesInFlight_.contains(trackIndex)) {
        return tasks::Task<bool>::FromResult(false);
    }
    return PurchaseTrack(shared_from_this(), trackIndex);
}

// Taking self as an owning reference keeps the controller alive across the awaits, even if
// everyone else lets go of it.
tasks::Task<bool> BattlePassController::PurchaseTrack(sys::Ref<BattlePassController> self,
                                                      std::int32_t trackIndex) {
    self->purchasesInFlight_.insert(trackIndex);
    // Clears the in-flight mark on every way out, exceptions included; a mark left behind would
    // block later attempts to buy the track.
    struct InFlight {
        BattlePassController* controller;
        std::int32_t track;
        ~InFlight() { controller->purchasesInFlight_.erase(track); }
    } inFlight{self.get(), trackIndex};
    const auto& asset = self->config_->Tracks[static_cast<std::size_t>(trackIndex)]->Purchase;
    sys::Ref<InAppPurchases::ConsumableInAppPurchase> purchase = asset ? asset->Value() : nullptr;
    if (!purchase) {
        sys::Log::Error("The battle pass track " + std::to_string(trackIndex) + " of '" + self->config_->Id +
                        "' has no product to buy.");
        co_return false;
    }
    auto state = co_await purchase->PurchaseAsync(std::nullopt);
    if (state != InAppPurchases::PurchaseResultState::Success) {
        co_return false;
    }
    // The order matters: confirming before the unlock is saved could lose a paid track if the game
    // ended in between.
    self->UnlockBoughtTrack(trackIndex);
    co_await self->WhenSaved();
    purchase->ConfirmPurchase();
    co_return true;
}

// The track may have been unlocked while the purchase was pending, so a repeat is reported as
// false and adds nothing.
bool BattlePassController::UnlockBoughtTrack(std::int32_t trackIndex) {
    if (unlockedTracks_->Contains(trackIndex)) {
        return false;
    }
    unlockedTracks_->Add(trackIndex);
    return true;
}

tasks::Task<> BattlePassController::WhenSaved() const {
    // With no save writer set there is nothing to wait for, and PurchaseTrack goes on to confirm.
    if (!saveWrites_) {
        return tasks::Task<>::CompletedTask();
    }
    return saveWrites_->WhenChangesWritten();
}

sys::TimeSpan BattlePassController::GetTimeUntilInActive() {
    // Read once so that the comparison and the subtraction use the same moment and the result
    // cannot be negative.
    auto now = Now();
    return now > currentEndTime_ ? sys::TimeSpan::Zero() : currentEndTime_ - now;
}

void BattlePassController::Initialize() {
    // A cancelled source stays cancelled, so starting again after Dispose needs a new one.
    if (lifetime_->IsCancellationRequested()) {
        lifetime_ = sys::MakeRef<tasks::CancellationTokenSource>();
    }
    RunLifecycle(weak_from_this(), lifetime_->Token()).Forget();
}

void BattlePassController::Dispose() {
    if (!lifetime_->IsCancellationRequested()) {
        lifetime_->Cancel();
    }
}

void BattlePassController::Advance() {
    // Start and end move by the same amount, which keeps the window's length. A 28-day window with
    // a 2-day wait moves by 30 days.
    const auto cycle = (config_->EndTime() - config_->StartTime()) + config_->RestartWaitTime();
    currentStartTime_ = currentStartTime_ + cycle;
    currentEndTime_ = currentEndTime_ + cycle;
    currentRestartCycleIndex_->SetValue(currentRestartCycleIndex_->Value() + 1);
    if (config_->ResetOnRestart) {
        ResetForRestart();
    }
}

void BattlePassController::ResetForRestart() {
    claimedItems_->Clear();
    progress_->SetValue(0);
    unlockedTracks_->Clear();
    // Clearing removed the default tracks as well, so they are put back.
    AddDefaultTracks();
}

tasks::Task<> BattlePassController::RunLifecycle(sys::WeakRef<BattlePassController> weak,
                                                 tasks::CancellationToken token) {
    // Each wait polls once a frame; a controller gone meanwhile ends the lifecycle.
    auto reached = [weak](sys::DateTimeOffset BattlePassController::*moment) {
        return [weak, moment] {
            auto self = weak.lock();
            return !self || self->Now() >= (*self).*moment;
        };
    };
    auto self = weak.lock();
    if (!self) {
        co_return;
    }
    const auto config = self->config_;
    self->currentStartTime_ = config->StartTime();
    self->currentEndTime_ = config->EndTime();
    // A first window that is already over is skipped, leaving only the restart part.
    if (self->Now() < config->EndTime()) {
        // Dropped before each wait; otherwise the waiting coroutine would itself keep the
        // controller alive.
        self.reset();
        co_await tasks::WaitUntil(reached(&BattlePassController::currentStartTime_), token);
        if (!(self = weak.lock())) {
            co_return;
        }
        self->isActive_->SetValue(true);
        self.reset();
        co_await tasks::WaitUntil(reached(&BattlePassController::currentEndTime_), token);
        if (!(self = weak.lock())) {
            co_return;
        }
        self->isActive_->SetValue(false);
    }
    if (!config->RestartWhenOver) {
        co_return;
    }
    const auto window = config->EndTime() - config->StartTime();
    const auto cycle = window + config->RestartWaitTime();
    // Picks up at the stored cycle index: with 30-day cycles and index 2, the window starts 60
    // days after the first one.
    self->currentStartTime_ =
        config->StartTime() +
        sys::TimeSpan::FromTicks(cycle.Ticks() * self->currentRestartCycleIndex_->Value());
    self->currentEndTime_ = self->currentStartTime_ + window;
    while (true) {
        // Catches up on windows that ended unseen. With a 28-day window, 30-day cycles, index 0
        // and the time at day 65, the end moves from day 28 to 58 to 88, leaving index 2 and a
        // start at day 60.
        while (self->Now() >= self->currentEndTime_) {
            self->Advance();
        }
        self.reset();
        co_await tasks::WaitUntil(reached(&BattlePassController::currentStartTime_), token);
        if (!(self = weak.lock())) {
            co_return;
        }
        self->isActive_->SetValue(true);
        self.reset();
        co_await tasks::WaitUntil(reached(&BattlePassController::currentEndTime_), token);
        if (!(self = weak.lock())) {
            co_return;
        }
        self->isActive_->SetValue(false);
        // Moves on as soon as the window closes, so with ResetOnRestart the progress and claims
        // are cleared before the restart wait, not when the next window opens.
        self->Advance();
    }
}

} // namespace Kavo::BattlePass
