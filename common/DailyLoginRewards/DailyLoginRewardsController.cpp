/*
 * Runs the daily reward cycle: a day opens and makes the reward claimable, a claim shows and
 * grants it, and a countdown then waits for the next day to open. Initialize picks the entry point
 * from the last claim date. One cancellation source spans the controller's life; once it is
 * cancelled, no countdown starts and a pending one ends.
 */
#include "DailyLoginRewards/DailyLoginRewardsController.h"

#include "system/Exceptions.h"
#include "system/Log.h"

namespace Kavo::DailyLoginRewards {

DailyLoginRewardsController::DailyLoginRewardsController(
    sys::Ref<DailyLoginRewardsConfig> config, sys::Ref<TimeProviders::ITimeProvider> timeProvider,
    sys::Ref<Inventory::IInventoryItemCollection> playerInventory, sys::DateTimeOffset lastClaimedDate,
    std::int32_t currentRewardIndex, sys::Ref<Inventory::IRewardsPopUpController> rewardsPopUpController)
    : config_(std::move(config)), timeProvider_(std::move(timeProvider)),
      playerInventory_(std::move(playerInventory)),
      rewardsPopUpController_(std::move(rewardsPopUpController)), lastClaimedDate_(lastClaimedDate),
      currentRewardIndex_(sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(currentRewardIndex)) {
    if (!config_ || !timeProvider_ || !playerInventory_ || !rewardsPopUpController_) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter '" +
                                         std::string(!config_            ? "config"
                                                     : !timeProvider_    ? "timeProvider"
                                                     : !playerInventory_ ? "playerInventory"
                                                                         : "rewardsPopUpController") +
                                         "')");
    }
}

// Cancels only if Dispose has not done so already.
DailyLoginRewardsController::~DailyLoginRewardsController() {
    if (!lifetime_->IsCancellationRequested()) {
        lifetime_->Cancel();
    }
}

// The controller must be owned by a shared pointer by now, since the countdown reaches it through
// weak_from_this and would otherwise end at once.
void DailyLoginRewardsController::Initialize() {
    if (timeProvider_->IsOtherDayInPast(lastClaimedDate_)) {
        OpenNewDay();
    } else {
        StartCountdown();
    }
}

void DailyLoginRewardsController::Dispose() {
    if (!lifetime_->IsCancellationRequested()) {
        lifetime_->Cancel();
    }
}

void DailyLoginRewardsController::OpenNewDay() {
    // The index wraps here, not at the claim, so after the last reward it stays at LadderLength
    // until the next day opens and sets it to 0.
    if (currentRewardIndex_->Value() >= LadderLength) {
        currentRewardIndex_->SetValue(0);
    }
    isClaimable_->SetValue(true);
}

void DailyLoginRewardsController::StartCountdown() {
    if (!lifetime_->IsCancellationRequested()) {
        Countdown(weak_from_this(), lifetime_->Token()).Forget();
    }
}

// The controller is passed weakly so that a wait lasting many hours does not keep it alive.
tasks::Task<> DailyLoginRewardsController::Countdown(sys::WeakRef<DailyLoginRewardsController> weak,
                                                     tasks::CancellationToken token) {
    // The coroutine holds its own reference to the provider, which must survive the wait even if
    // the controller does not.
    auto timeProvider = weak.lock() ? weak.lock()->timeProvider_ : nullptr;
    if (!timeProvider) {
        co_return;
    }
    try {
        co_await timeProvider->WaitUntilNextDay(token);
    } catch (const sys::OperationCanceledException&) {
        // Cancellation is the normal end of a disposed controller, so it is swallowed and no day
        // opens.
        co_return;
    }
    if (auto self = weak.lock()) {
        self->OpenNewDay();
    }
}

tasks::Task<> DailyLoginRewardsController::ClaimReward() {
    // The reward stays claimable while the pop-up is open, so the second flag is what turns away a
    // repeated call during that time.
    if (!isClaimable_->Value() || isClaiming_) {
        sys::Log::Error("Reward is not claimable");
        return tasks::Task<>::CompletedTask();
    }
    return Claim(shared_from_this());
}

// Taking the reference by value keeps the controller alive in the coroutine until the claim is
// over.
tasks::Task<> DailyLoginRewardsController::Claim(sys::Ref<DailyLoginRewardsController> self) {
    self->isClaiming_ = true;
    // The destructor clears the flag on every way out: if Show throws, nothing has been granted,
    // the reward is still claimable and the player can try again.
    struct Claiming {
        DailyLoginRewardsController* controller;
        ~Claiming() { controller->isClaiming_ = false; }
    } claiming{self.get()};
    const auto index = static_cast<std::size_t>(self->currentRewardIndex_->Value());
    std::vector<sys::Ref<Inventory::IInventoryItem>> rewards;
    // A day beyond the configured list has an empty bundle; the claim still goes through and moves
    // the ladder on.
    if (index < self->config_->Rewards.size()) {
        rewards = self->config_->Rewards[index].Items();
    }
    co_await self->rewardsPopUpController_->Show(rewards, std::nullopt);
    // Subscribers are told before the items enter the inventory, so they cannot yet count on
    // finding them there.
    self->onRewardClaimed_->OnNext(rewards);
    for (const auto& item : rewards) {
        self->playerInventory_->Add(item, Faucet);
    }
    self->lastClaimedDate_ = self->timeProvider_->GetNow();
    // The claim date is already recorded when observers of this flag run, and the index still
    // names the reward just claimed.
    self->isClaimable_->SetValue(false);
    self->currentRewardIndex_->SetValue(self->currentRewardIndex_->Value() + 1);
    self->StartCountdown();
}

} // namespace Kavo::DailyLoginRewards
