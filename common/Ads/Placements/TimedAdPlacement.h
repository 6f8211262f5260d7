// The base of a timed placement over one rewarded advert: a watched advert grants the derived
// placement's reward and is announced.
#pragma once

#include "Ads/IRewardedAd.h"
#include "Ads/Placements/ITimedAdPlacement.h"
#include "rx/Subject.h"

#include <memory>

namespace Kavo::Ads {

class TimedAdPlacement : public virtual ITimedAdPlacement,
                         public std::enable_shared_from_this<TimedAdPlacement> {
public:
    explicit TimedAdPlacement(sys::Ref<IRewardedAd> rewardedAd);

    tasks::Task<bool> Watch() override;
    sys::Ref<rx::IObservable<rx::Unit>> OnAdWatched() override { return onAdWatched_; }
    std::int32_t ShowPriority() const override { return 0; }

protected:
    virtual void OnSuccessfulWatch() = 0;

private:
    static tasks::Task<bool> WatchAsync(sys::Ref<TimedAdPlacement> self);

    sys::Ref<IRewardedAd> rewardedAd_;
    sys::Ref<rx::Subject<rx::Unit>> onAdWatched_ = sys::MakeRef<rx::Subject<rx::Unit>>();
};

} // namespace Kavo::Ads
