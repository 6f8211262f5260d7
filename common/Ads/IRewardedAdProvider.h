// The adapter of an advertising back-end that every RewardedAd forwards to.
#pragma once

#include "Ads/IRewardedAd.h"
#include "Ads/RevenuePaidData.h"
#include "rx/ReactiveProperty.h"
#include "system/TimeSpan.h"

#include <string>

namespace Kavo::Ads {

class IRewardedAdProvider : public virtual sys::Object {
public:
    virtual bool IsRewardedAdReady(const std::string& adId) = 0;
    // Starts loading an advert of the ad unit.
    virtual void LoadRewardedAd(const std::string& adId) = 0;
    virtual tasks::Task<IRewardedAd::ShowResult> ShowRewardedAd(const std::string& adId,
                                                                const std::string& placement) = 0;
    virtual sys::Ref<rx::IObservable<RevenuePaidData>> OnRevenuePaid() = 0;
    // True each time the player earned the reward of an advert.
    virtual sys::Ref<rx::IObservable<bool>> OnAdShown() = 0;
    // The time from each show's start to its result.
    virtual sys::Ref<rx::IObservable<sys::TimeSpan>> OnAdShownDuration() = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsWatchingAd() = 0;
};

} // namespace Kavo::Ads
