/*
 * Turns advert events into analytics calls. Initialize subscribes to the success event of each
 * advert already bound to its asset and to the provider's revenue event; successes pass through
 * LogSuccess, while revenue goes straight to the analytics service. The no-ads flag holds back
 * success events only, so revenue is reported whatever its value.
 */
#include "Ads/AdsAnalyticsListener.h"

#include "system/Exceptions.h"
#include "system/Log.h"

namespace Kavo::Ads {

AdsAnalyticsListener::AdsAnalyticsListener(sys::Ref<Analytics::IAnalyticsService> analyticsService,
                                           std::vector<sys::Ref<RewardedAdReactiveAsset>> rewardedAds,
                                           sys::Ref<IRewardedAdProvider> rewardedAdProvider,
                                           sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isNoAdsPurchased)
    : analyticsService_(std::move(analyticsService)), rewardedAds_(std::move(rewardedAds)),
      rewardedAdProvider_(std::move(rewardedAdProvider)), isNoAdsPurchased_(std::move(isNoAdsPurchased)) {
    // The advert list is not checked here, since Initialize skips its null entries.
    if (!analyticsService_ || !rewardedAdProvider_ || !isNoAdsPurchased_) {
        throw sys::ArgumentNullException();
    }
}

void AdsAnalyticsListener::Initialize() {
    for (const auto& asset : rewardedAds_) {
        if (!asset || !asset->Value()) {
            continue;
        }
        // Copied into the callback, so later events do not need the asset to look the name up.
        const std::string placement = asset->AdName();
        subscriptions_.Add(asset->Value()->OnSuccess()->Subscribe(
            [this, placement](const std::optional<AdParameters>& parameters) {
                // Read at each success, not at subscription, so a purchase made during the session
                // takes effect from the next advert on.
                if (!isNoAdsPurchased_->Value()) {
                    LogSuccess(placement, parameters);
                }
            }));
    }
    subscriptions_.Add(rewardedAdProvider_->OnRevenuePaid()->Subscribe([this](const RevenuePaidData& data) {
        analyticsService_->LogAdRevenuePaid(data.AdNetwork(), data.AdUnitId(), data.Currency(),
                                            data.Revenue(), std::nullopt);
    }));
}

void AdsAnalyticsListener::LogSuccess(const std::string& placement,
                                      const std::optional<AdParameters>& optionalParameters) {
    Analytics::AnalyticsParameters parameters;
    // Inserted before the caller's parameters, because insert refuses a key that is already
    // present.
    parameters.insert(RewardedAdPlacementParameterName, sys::Any(placement));
    if (optionalParameters) {
        for (const auto& [key, value] : *optionalParameters) {
            // The placement is the advert's own; a caller's entry of that name cannot replace it.
            if (!parameters.insert(key, value)) {
                sys::Log::Warning(std::string("The parameter ") + key + " of rewarded advert " + placement +
                                  " is reserved and was left out");
            }
        }
    }
    analyticsService_->LogEvent(RewardedAdSuccessEventName, parameters);
}

} // namespace Kavo::Ads
