// Counts the rewarded adverts the player watched to the end, from the count saved before.
#pragma once

#include "Ads/IRewardedAd.h"
#include "Initalizables/IInitializable.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"

#include <cstdint>
#include <vector>

namespace Kavo::Ads {

class AdsWatchedCounter final : public Initializables::IInitializable, public rx::IDisposable {
public:
    AdsWatchedCounter(std::int32_t savedCount, std::vector<sys::Ref<IRewardedAd>> rewardedAds);
    ~AdsWatchedCounter() override { subscriptions_.Clear(); }

    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> AdsWatchedCount() const { return adsWatchedCount_; }

    void Initialize() override;
    void Dispose() override { subscriptions_.Clear(); }

private:
    std::vector<sys::Ref<IRewardedAd>> rewardedAds_;
    sys::Ref<rx::ReactiveProperty<std::int32_t>> adsWatchedCount_;
    rx::CompositeDisposable subscriptions_;
};

} // namespace Kavo::Ads
