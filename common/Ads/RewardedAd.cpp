/*
 * Shows one ad unit through the provider and requests the next load once the show has ended. Show
 * passes a strong reference to ShowAsync, so the advert lives until its callbacks have run.
 * Dispose cancels lifetime_, which both blocks new reloads and ends a delayed one.
 */
#include "Ads/RewardedAd.h"

#include "system/Exceptions.h"
#include "tasks/Awaitables.h"

namespace Kavo::Ads {

const char* ShowResultName(IRewardedAd::ShowResult result) {
    return result == IRewardedAd::ShowResult::Success ? "Success" : "Failure";
}

RewardedAd::RewardedAd(std::string adId, std::string adName, std::function<void()> onSuccess,
                       std::function<void()> onAdNotAvailable, sys::Ref<IRewardedAdProvider> provider)
    : name_(std::move(adName)), adId_(std::move(adId)), onAdNotAvailable_(std::move(onAdNotAvailable)),
      provider_(std::move(provider)), onSuccessCallback_(std::move(onSuccess)) {
    if (!provider_) {
        throw sys::ArgumentNullException("provider");
    }
}

void RewardedAd::Initialize() {
    ReloadImmediate();
}

void RewardedAd::Dispose() {
    if (!lifetime_->IsCancellationRequested()) {
        lifetime_->Cancel();
    }
}

tasks::Task<IRewardedAd::ShowResult> RewardedAd::Show(std::optional<AdParameters> optionalParameters) {
    return ShowAsync(shared_from_this(), std::move(optionalParameters));
}

tasks::Task<IRewardedAd::ShowResult> RewardedAd::ShowAsync(sys::Ref<RewardedAd> self,
                                                           std::optional<AdParameters> optionalParameters) {
    // An advert that is not ready returns Failure without a show, after the optional callback.
    if (!self->provider_->IsRewardedAdReady(self->adId_)) {
        if (self->onAdNotAvailable_) {
            self->onAdNotAvailable_();
        }
        co_return ShowResult::Failure;
    }
    const ShowResult result = co_await self->provider_->ShowRewardedAd(self->adId_, self->name_);
    if (result == ShowResult::Success) {
        // Observers are told first, with the caller's parameters, then the constructor's callback
        // runs.
        self->onSuccess_->OnNext(optionalParameters);
        if (self->onSuccessCallback_) {
            self->onSuccessCallback_();
        }
    }
    // Reached after a failed show as well as a successful one.
    self->ReloadImmediate();
    co_return result;
}

void RewardedAd::Reload(double delay) {
    if (lifetime_->IsCancellationRequested()) {
        return;
    }
    // A delay of zero or less loads within this call; 5.0 leaves the load to ReloadAfter.
    if (delay <= 0.0) {
        provider_->LoadRewardedAd(adId_);
        return;
    }
    // The task gets the provider and id themselves, so waiting does not keep this advert alive.
    ReloadAfter(provider_, adId_, delay, lifetime_->Token()).Forget();
}

tasks::Task<> RewardedAd::ReloadAfter(sys::Ref<IRewardedAdProvider> provider, std::string adId, double delay,
                                      tasks::CancellationToken token) {
    co_await tasks::Delay(delay, token);
    provider->LoadRewardedAd(adId);
}

} // namespace Kavo::Ads
