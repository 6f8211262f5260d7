/*
 * Turns the outcome of a rewarded advert into a bool; the coroutine holds its own strong
 * reference, so the placement outlives the show.
 */
#include "Ads/Placements/TimedAdPlacement.h"

#include "system/Exceptions.h"

namespace Kavo::Ads {

TimedAdPlacement::TimedAdPlacement(sys::Ref<IRewardedAd> rewardedAd) : rewardedAd_(std::move(rewardedAd)) {
    if (!rewardedAd_) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'rewardedAd')");
    }
}

tasks::Task<bool> TimedAdPlacement::Watch() {
    return WatchAsync(shared_from_this());
}

tasks::Task<bool> TimedAdPlacement::WatchAsync(sys::Ref<TimedAdPlacement> self) {
    const auto result = co_await self->rewardedAd_->Show();
    switch (result) {
    case IRewardedAd::ShowResult::Success:
        // The reward is granted before the announcement, so listeners of OnAdWatched run after
        // OnSuccessfulWatch has returned.
        self->OnSuccessfulWatch();
        self->onAdWatched_->OnNext(rx::Unit{});
        co_return true;
    case IRewardedAd::ShowResult::Failure:
        co_return false;
    }
    throw sys::ArgumentOutOfRangeException("result");
}

} // namespace Kavo::Ads
