#include "Ads/AdsWatchedCounter.h"

namespace Kavo::Ads {

AdsWatchedCounter::AdsWatchedCounter(std::int32_t savedCount, std::vector<sys::Ref<IRewardedAd>> rewardedAds)
    : rewardedAds_(std::move(rewardedAds)),
      adsWatchedCount_(sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(savedCount)) {}

void AdsWatchedCounter::Initialize() {
    for (const auto& ad : rewardedAds_) {
        if (!ad) {
            continue;
        }
        // The subscriptions end with this counter, which the container owns and disposes.
        subscriptions_.Add(ad->OnSuccess()->Subscribe([this](const std::optional<AdParameters>&) {
            adsWatchedCount_->SetValue(adsWatchedCount_->Value() + 1);
        }));
    }
}

} // namespace Kavo::Ads
