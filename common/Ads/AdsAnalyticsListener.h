// Reports every watched rewarded advert ("rewarded_ad_success" with its placement and optional
// parameters) while the no-ads product is not owned, and every revenue report of the provider.
#pragma once

#include "Ads/IRewardedAdProvider.h"
#include "Ads/RewardedAdReactiveAsset.h"
#include "Analytics/IAnalyticsService.h"
#include "Initalizables/IInitializable.h"
#include "rx/Disposable.h"

#include <vector>

namespace Kavo::Ads {

class AdsAnalyticsListener final : public Initializables::IInitializable, public rx::IDisposable {
public:
    static constexpr const char* RewardedAdSuccessEventName = "rewarded_ad_success";
    static constexpr const char* RewardedAdPlacementParameterName = "ad_placement";

    AdsAnalyticsListener(sys::Ref<Analytics::IAnalyticsService> analyticsService,
                         std::vector<sys::Ref<RewardedAdReactiveAsset>> rewardedAds,
                         sys::Ref<IRewardedAdProvider> rewardedAdProvider,
                         sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isNoAdsPurchased);
    // The callbacks hold a raw pointer to this listener, so their subscriptions must end before
    // its members go.
    ~AdsAnalyticsListener() override { subscriptions_.Clear(); }

    // Call it once, after the assets have received their adverts: a second call would subscribe
    // again and report each event twice.
    void Initialize() override;
    void Dispose() override { subscriptions_.Clear(); }

private:
    void LogSuccess(const std::string& placement, const std::optional<AdParameters>& optionalParameters);

    sys::Ref<Analytics::IAnalyticsService> analyticsService_;
    // Entries may be null or hold no advert yet. Initialize passes over those and does not watch
    // for an advert bound later.
    std::vector<sys::Ref<RewardedAdReactiveAsset>> rewardedAds_;
    sys::Ref<IRewardedAdProvider> rewardedAdProvider_;
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isNoAdsPurchased_;
    // Holds the advert and revenue subscriptions together, so one Clear covers both kinds.
    rx::CompositeDisposable subscriptions_;
};

} // namespace Kavo::Ads
