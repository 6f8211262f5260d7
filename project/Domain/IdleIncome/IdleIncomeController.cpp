/*
 * Measures time away and turns it into one offer at a time, with isPopUpLoaded_ telling whether
 * one is open. StartAsync runs Measure after the first wait and again when the session count
 * changes; Measure fixes the reward and loads the pop-up. A claim or a watched advert goes through
 * Pay and then Close, which restarts the count. The controller must be held by a shared pointer
 * before Initialize, because the wait keeps only a weak reference to it.
 */
#include "Domain/IdleIncome/IdleIncomeController.h"

#include "rx/Operators.h"
#include "system/Exceptions.h"
#include "system/Log.h"
#include "tasks/Awaitables.h"

namespace Kavo::Ringfort::IdleIncome {

namespace {

using BigNumbers::BigNumber;

const std::string SoftCurrency = "soft-currency";

} // namespace

IdleIncomeController::IdleIncomeController(
    sys::Ref<TimeProviders::ITimeProvider> timeProvider, sys::Ref<Sessions::ISessionProvider> sessionProvider,
    sys::Ref<SceneManagement::ISceneLoader> idlePopUpLoader, sys::Ref<IdleIncomeConfig> config,
    sys::Ref<Kavo::Inventory::IInventoryItemCollection> playerInventory, sys::DateTimeOffset lastClaimedTime,
    sys::Ref<Ads::IRewardedAd> doubleIncomeAd,
    sys::Ref<rx::IReadOnlyReactiveProperty<BigNumber>> idleIncomePerSecond)
    : timeProvider_(std::move(timeProvider)), sessionProvider_(std::move(sessionProvider)),
      idlePopUpLoader_(std::move(idlePopUpLoader)), config_(std::move(config)),
      playerInventory_(std::move(playerInventory)), doubleIncomeAd_(std::move(doubleIncomeAd)),
      idleIncomePerSecond_(std::move(idleIncomePerSecond)),
      lastClaimedTime_(sys::MakeRef<rx::ReactiveProperty<sys::DateTimeOffset>>(lastClaimedTime)) {
    // The parameters were moved from in the initializer list, so the members are tested. The first
    // null one in this order is named.
    if (!timeProvider_ || !sessionProvider_ || !idlePopUpLoader_ || !config_ || !playerInventory_ ||
        !doubleIncomeAd_ || !idleIncomePerSecond_) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter '" +
                                         std::string(!timeProvider_      ? "timeProvider"
                                                     : !sessionProvider_ ? "sessionProvider"
                                                     : !idlePopUpLoader_ ? "idlePopUpLoader"
                                                     : !config_          ? "config"
                                                     : !playerInventory_ ? "playerInventory"
                                                     : !doubleIncomeAd_  ? "doubleIncomeAd"
                                                                         : "idleIncomePerSecond") +
                                         "')");
    }
}

IdleIncomeController::~IdleIncomeController() {
    sessionSubscription_.Dispose();
}

sys::TimeSpan IdleIncomeController::MaxIdleTime() const {
    return sys::TimeSpan::FromSeconds(config_->MaxIdleTimeSeconds);
}

void IdleIncomeController::Initialize() {
    StartAsync(weak_from_this(), lifetime_->Token()).Forget();
}

void IdleIncomeController::Dispose() {
    // Cancelling first ends a wait still running, so that StartAsync doesn't subscribe after the
    // subscription was dropped below.
    if (!lifetime_->IsCancellationRequested()) {
        lifetime_->Cancel();
    }
    sessionSubscription_.Dispose();
}

tasks::Task<> IdleIncomeController::StartAsync(sys::WeakRef<IdleIncomeController> weak,
                                               tasks::CancellationToken token) {
    co_await tasks::DelayFrame(FramesBeforeFirstMeasurement, tasks::PlayerLoopTiming::Update, token);
    // The wait holds no strong reference, so the controller may be gone by now; then nothing is
    // measured.
    auto self = weak.lock();
    if (!self) {
        co_return;
    }
    IdleIncomeController* controller = self.get();
    // The session count replays its current value on subscribing. Skip drops that one, since
    // Measure is called directly below. The handler holds a raw pointer so that the subscription
    // doesn't keep the controller alive; the destructor disposes it.
    self->sessionSubscription_.SetDisposable(
        rx::Skip(self->sessionProvider_->SessionCount(), 1)->Subscribe([controller](const std::int32_t&) {
            controller->Measure();
        }));
    self->Measure();
}

void IdleIncomeController::Measure() {
    // An open offer keeps its amount and measured time when a new session begins.
    if (isPopUpLoaded_->Value()) {
        return;
    }
    const sys::DateTimeOffset now = timeProvider_->GetNowUTC();
    const sys::DateTimeOffset last = lastClaimedTime_->Value();
    if (last == sys::DateTimeOffset()) {
        // A new save: nothing was earned before the first start.
        currentIdleTime_ = sys::TimeSpan::Zero();
        lastClaimedTime_->SetValue(now);
        return;
    }
    currentIdleTime_ = now - last;
    if (currentIdleTime_ < sys::TimeSpan::Zero()) {
        // The clock was set back past the last claim: start counting again from now, or idle
        // income would stay shut until the clock caught up.
        sys::Log::Warning("The last idle income claim (" + last.ToString() + ") lies ahead of now (" +
                          now.ToString() + "); idle time is counted from now");
        currentIdleTime_ = sys::TimeSpan::Zero();
        lastClaimedTime_->SetValue(now);
        return;
    }
    // The last claim stays put, so short absences add up: with a minimum of 60, 45 seconds offer
    // nothing, but a measurement 30 seconds later sees 75.
    if (currentIdleTime_ < sys::TimeSpan::FromSeconds(config_->MinIdleTimeSeconds)) {
        return;
    }
    // With a maximum of 28800, 36000 seconds away are paid as 28800; at 2 per second the reward is
    // 57600.
    const sys::TimeSpan paidTime = std::min(currentIdleTime_, MaxIdleTime());
    const BigNumber reward =
        idleIncomePerSecond_->Value() * BigNumber(static_cast<float>(paidTime.TotalSeconds()));
    // Without income the count restarts, so this time isn't paid later at a rate gained since.
    if (!(reward > BigNumber::Zero())) {
        lastIdleReward_ = BigNumber::Zero();
        lastClaimedTime_->SetValue(now);
        return;
    }
    lastIdleReward_ = reward;
    ++offer_;
    isPopUpLoaded_->SetValue(true);
    idlePopUpLoader_->Load();
}

void IdleIncomeController::ThrowIfNotLoaded() const {
    if (!isPopUpLoaded_->Value()) {
        throw sys::InvalidOperationException("Idle pop up is not loaded");
    }
}

void IdleIncomeController::Pay(const BigNumber& amount) {
    playerInventory_->Add<BigNumber>(SoftCurrency, amount, std::string());
}

void IdleIncomeController::ClaimIdleReward() {
    ThrowIfNotLoaded();
    // Pay has to come first, because Close sets the reward to zero.
    Pay(lastIdleReward_);
    Close();
}

tasks::Task<bool> IdleIncomeController::WatchDoubleIncomeAd() {
    return WatchDoubleIncomeAdAsync(shared_from_this());
}

tasks::Task<bool> IdleIncomeController::WatchDoubleIncomeAdAsync(sys::Ref<IdleIncomeController> self) {
    self->ThrowIfNotLoaded();
    const std::uint64_t offer = self->offer_;
    const auto result = co_await self->doubleIncomeAd_->Show();
    switch (result) {
    case Ads::IRewardedAd::ShowResult::Success:
        break;
    case Ads::IRewardedAd::ShowResult::Failure:
        co_return false;
    default:
        throw sys::ArgumentOutOfRangeException("result");
    }
    // The number is compared as well because a new offer may be open by now: if offer 3 was
    // claimed during the advert and a new session opened offer 4, the pop-up is loaded but 4 is
    // not 3.
    if (!self->isPopUpLoaded_->Value() || self->offer_ != offer) {
        // The offer ended while the advert played (claimed meanwhile): it was paid already.
        co_return false;
    }
    self->Pay(self->lastIdleReward_ * BigNumber(2));
    self->Close();
    co_return true;
}

void IdleIncomeController::Close() {
    ThrowIfNotLoaded();
    lastClaimedTime_->SetValue(timeProvider_->GetNowUTC());
    idlePopUpLoader_->Unload();
    isPopUpLoaded_->SetValue(false);
    lastIdleReward_ = BigNumber::Zero();
}

} // namespace Kavo::Ringfort::IdleIncome
