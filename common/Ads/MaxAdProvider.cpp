/*
 * Turns the SDK's separate advert callbacks into one awaited result per show. ShowAsync files a
 * pending show under its ad unit, calls the SDK and awaits the completion source; the listener
 * moves each callback to the main thread, where the handlers find that entry, note the reward and
 * complete it. All handlers share the map of pending shows, so they rely on running on one thread.
 * Initialize must run before a show, because without the listener no callback reaches the
 * provider. Dispose cancels the waits and answers the shows still pending.
 */
#include "Ads/MaxAdProvider.h"

#include "system/Format.h"
#include "system/Log.h"
#include "tasks/Awaitables.h"
#include "tasks/PlayerLoop.h"

#include <algorithm>
#include <cmath>

namespace Kavo::Ads {

namespace {
// Without a player loop the time is 0, so a show that starts and ends without one reports a zero
// duration.
double RealtimeNow() {
    auto* loop = tasks::PlayerLoop::Current();
    return loop ? loop->Time().RealtimeSinceStartup() : 0.0;
}
} // namespace

// Receives the SDK's callbacks on whatever thread sends them and moves each to the main thread,
// where it reaches the provider only while the provider is alive and not disposed.
class MaxAdProvider::Listener final : public services::IMediationRewardedAdListener {
public:
    explicit Listener(sys::WeakRef<MaxAdProvider> owner) : owner_(std::move(owner)) {}

    void OnRewardedAdLoaded(const std::string&, const services::MediationAdInfo&) override {}
    void OnRewardedAdLoadFailed(const std::string& adUnitId,
                                const services::MediationErrorInfo& error) override {
        Post([adUnitId, error](MaxAdProvider& p) { p.OnLoadFailed(adUnitId, error); });
    }
    void OnRewardedAdDisplayed(const std::string&, const services::MediationAdInfo&) override {}
    void OnRewardedAdClicked(const std::string&, const services::MediationAdInfo&) override {}
    void OnRewardedAdDisplayFailed(const std::string& adUnitId, const services::MediationErrorInfo& error,
                                   const services::MediationAdInfo&) override {
        Post([adUnitId, error](MaxAdProvider& p) { p.OnDisplayFailed(adUnitId, error); });
    }
    void OnRewardedAdHidden(const std::string& adUnitId, const services::MediationAdInfo&) override {
        Post([adUnitId](MaxAdProvider& p) { p.OnHidden(adUnitId); });
    }
    void OnRewardedAdRevenuePaid(const std::string& adUnitId,
                                 const services::MediationAdInfo& info) override {
        Post([adUnitId, info](MaxAdProvider& p) { p.OnRevenuePaidCallback(adUnitId, info); });
    }
    void OnRewardedAdReceivedReward(const std::string& adUnitId, const services::MediationAdInfo&) override {
        Post([adUnitId](MaxAdProvider& p) { p.OnReceivedReward(adUnitId); });
    }

private:
    // The provider is checked when the posted work runs and not when it is queued, so a callback
    // queued before Dispose is dropped after it. The lock also keeps the provider alive while the
    // handler runs.
    void Post(std::function<void(MaxAdProvider&)> handler) {
        tasks::PostToMainThread([owner = owner_, handler = std::move(handler)] {
            auto provider = owner.lock();
            if (provider && !provider->disposed_) {
                handler(*provider);
            }
        });
    }

    sys::WeakRef<MaxAdProvider> owner_;
};

// One failure gives 2 seconds, three give 8, and six or more stay at 64. A negative count is
// treated as 0 and gives 1 second.
double MaxAdProvider::LoadRetryDelaySeconds(std::int32_t failures) {
    return std::pow(2.0, std::min(6, std::max(0, failures)));
}

MaxAdProvider::MaxAdProvider(sys::Ref<services::IMediationSdk> sdk,
                             sys::Ref<services::ICrashReporter> crashReporter)
    : sdk_(std::move(sdk)), crashReporter_(std::move(crashReporter)) {
    if (!sdk_) {
        throw sys::ArgumentNullException("sdk");
    }
}

// A pending show holds a strong reference to the provider, so none is left when this runs. The
// listener is still set only if Initialize ran and Dispose did not.
MaxAdProvider::~MaxAdProvider() {
    if (listener_) {
        sdk_->RemoveRewardedAdListener(listener_);
    }
}

services::ICrashReporter& MaxAdProvider::Reporter() const {
    return crashReporter_ ? *crashReporter_ : services::CrashReporting::Current();
}

// A second call does nothing, so each callback is handled once. This cannot move into the
// constructor, because weak_from_this is empty until a shared pointer owns the object.
void MaxAdProvider::Initialize() {
    if (listener_ || disposed_) {
        return;
    }
    listener_ = sys::MakeRef<Listener>(weak_from_this());
    sdk_->AddRewardedAdListener(listener_);
}

void MaxAdProvider::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    if (listener_) {
        sdk_->RemoveRewardedAdListener(listener_);
        listener_ = nullptr;
    }
    lifetime_->Cancel();
    // Callers awaiting a show get their answer; the watching flag goes back with the last one.
    std::vector<sys::Ref<tasks::TaskCompletionSource<IRewardedAd::ShowResult>>> pending;
    // The completions are copied out first: completing one resumes its ShowAsync, which erases its
    // entry from watchShows_ and would break a loop over the map.
    for (auto& [adId, show] : watchShows_) {
        pending.push_back(show.completion);
    }
    for (const auto& completion : pending) {
        completion->TrySetResult(IRewardedAd::ShowResult::Failure);
    }
}

bool MaxAdProvider::IsRewardedAdReady(const std::string& adId) {
    return !disposed_ && sdk_->IsRewardedAdReady(adId);
}

void MaxAdProvider::LoadRewardedAd(const std::string& adId) {
    if (disposed_) {
        return;
    }
    // An explicit load starts the back-off again, so the next failure waits 2 seconds, whatever
    // came before.
    loadRetryCount_[adId] = 0;
    sdk_->LoadRewardedAd(adId);
}

std::int32_t MaxAdProvider::LoadRetryCount(const std::string& adId) const {
    auto it = loadRetryCount_.find(adId);
    return it == loadRetryCount_.end() ? 0 : it->second;
}

tasks::Task<IRewardedAd::ShowResult> MaxAdProvider::ShowRewardedAd(const std::string& adId,
                                                                   const std::string& placement) {
    return ShowAsync(shared_from_this(), adId, placement);
}

// The strings are taken by value because the coroutine outlives the call, and references to the
// caller's strings could dangle after the first await.
tasks::Task<IRewardedAd::ShowResult> MaxAdProvider::ShowAsync(sys::Ref<MaxAdProvider> self, std::string adId,
                                                              std::string placement) {
    if (self->disposed_) {
        co_return IRewardedAd::ShowResult::Failure;
    }
    if (self->watchShows_.contains(adId)) {
        sys::Log::Warning("Ad " + adId + " is already showing");
        co_return IRewardedAd::ShowResult::Failure;
    }
    const double start = RealtimeNow();
    // The id tells this show from a later one of the same ad unit, so that late work for an old
    // show cannot touch the new one.
    const std::uint64_t showId = self->nextShowId_++;
    auto completion = sys::MakeRef<tasks::TaskCompletionSource<IRewardedAd::ShowResult>>();
    // The entry must be in place before the SDK is called, since the callbacks find the show
    // through it.
    self->watchShows_[adId] = PendingShow{showId, completion};
    self->isWatchingAd_->SetValue(true);
    IRewardedAd::ShowResult result = IRewardedAd::ShowResult::Failure;
    try {
        self->sdk_->ShowRewardedAd(adId, placement);
        result = co_await completion->Task();
    } catch (const std::exception& error) {
        sys::Log::Exception(error);
        result = IRewardedAd::ShowResult::Failure;
    }
    // The entry goes before the duration and the flag are published, so a subscriber that starts
    // the same unit again is not refused as already showing.
    if (auto it = self->watchShows_.find(adId); it != self->watchShows_.end() && it->second.id == showId) {
        self->watchShows_.erase(it);
    }
    self->onAdShownDuration_->OnNext(sys::TimeSpan::FromSeconds(std::max(0.0, RealtimeNow() - start)));
    // Shows of different units may overlap: the flag stays true until the last of them has ended.
    self->isWatchingAd_->SetValue(!self->watchShows_.empty());
    co_return result;
}

// A showId of 0 accepts whichever show is pending for the unit; real ids start at 1, so the two
// cannot be confused. The pointer is valid only until the entry is erased, which completing the
// show can do.
MaxAdProvider::PendingShow* MaxAdProvider::Pending(const std::string& adId, std::uint64_t showId) {
    auto it = watchShows_.find(adId);
    if (it == watchShows_.end() || (showId != 0 && it->second.id != showId)) {
        return nullptr;
    }
    return &it->second;
}

void MaxAdProvider::Complete(const std::string& adId, std::uint64_t showId, IRewardedAd::ShowResult result) {
    if (auto* show = Pending(adId, showId)) {
        // Completing resumes the show inline, which removes the entry: keep the source alive.
        auto completion = show->completion;
        completion->TrySetResult(result);
    }
}

// The first two failures are only retried, after 2 and 4 seconds; from the third on, each is also
// logged as an error.
void MaxAdProvider::OnLoadFailed(const std::string& adId, const services::MediationErrorInfo& error) {
    const std::int32_t count = ++loadRetryCount_[adId];
    if (count > 2) {
        sys::Log::Error(sys::Format("Ad {0} failed to load for {1} attempts! {2}, {3}, {4}", adId, count,
                                    error.code, error.message, error.adLoadFailureInfo));
    }
    RetryLoad(sdk_, adId, LoadRetryDelaySeconds(count), lifetime_->Token()).Forget();
}

// Holds the SDK and not the provider, so a waiting retry does not keep the provider alive.
// Cancelling the token ends the wait before the load.
tasks::Task<> MaxAdProvider::RetryLoad(sys::Ref<services::IMediationSdk> sdk, std::string adId, double delay,
                                       tasks::CancellationToken token) {
    co_await tasks::Delay(delay, token);
    // The failure count is kept: only a new LoadRewardedAd starts it again.
    sdk->LoadRewardedAd(adId);
}

// Only records the success; the caller gets it once the advert is hidden, so the game does not go
// on while the advert still covers it.
void MaxAdProvider::OnReceivedReward(const std::string& adId) {
    auto* show = Pending(adId);
    if (!show || show->completion->IsCompleted()) {
        sys::Log::Warning("Ad " + adId + " sent a reward with no show pending; it changes nothing");
        return;
    }
    show->result = IRewardedAd::ShowResult::Success;
    onAdShown_->OnNext(true);
}

void MaxAdProvider::OnHidden(const std::string& adId) {
    auto* show = Pending(adId);
    if (!show) {
        return;
    }
    // A reward may still follow the hide within the frame.
    CompleteAfterHidden(weak_from_this(), adId, show->id, lifetime_->Token()).Forget();
}

// If the hide comes first and the reward later in the same frame, the reward has set Success by
// the time this resumes, and the show succeeds. With no reward the result is still the initial
// Failure. The showId makes this do nothing if that show has ended and another has taken its
// place.
tasks::Task<> MaxAdProvider::CompleteAfterHidden(sys::WeakRef<MaxAdProvider> weak, std::string adId,
                                                 std::uint64_t showId, tasks::CancellationToken token) {
    co_await tasks::NextFrame(token);
    auto self = weak.lock();
    if (!self || self->disposed_) {
        co_return;
    }
    if (auto* show = self->Pending(adId, showId)) {
        self->Complete(adId, showId, show->displayFailed ? IRewardedAd::ShowResult::Failure : show->result);
    }
}

// Completes at once, without the one-frame wait of a hide, since an advert that was not displayed
// has no reward to wait for.
void MaxAdProvider::OnDisplayFailed(const std::string& adId, const services::MediationErrorInfo& error) {
    Reporter().Log(sys::Format("Ad {0} failed to display: {1}, {2}", adId, error.code, error.message));
    if (auto* show = Pending(adId)) {
        show->displayFailed = true;
        Complete(adId, show->id, IRewardedAd::ShowResult::Failure);
    }
}

void MaxAdProvider::OnRevenuePaidCallback(const std::string& adId, const services::MediationAdInfo& info) {
    onRevenuePaid_->OnNext(RevenuePaidData(info.networkName, adId, "USD", info.revenue));
}

} // namespace Kavo::Ads
