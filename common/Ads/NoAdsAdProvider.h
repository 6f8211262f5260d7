// The provider while the no-ads product is owned: every advert is ready and succeeds at once
// without showing anything; nothing is loaded and nothing is reported.
#pragma once

#include "Ads/IRewardedAdProvider.h"

namespace Kavo::Ads {

class NoAdsAdProvider final : public IRewardedAdProvider {
public:
    bool IsRewardedAdReady(const std::string&) override { return true; }
    void LoadRewardedAd(const std::string&) override {}
    tasks::Task<IRewardedAd::ShowResult> ShowRewardedAd(const std::string&, const std::string&) override {
        return tasks::Task<IRewardedAd::ShowResult>::FromResult(IRewardedAd::ShowResult::Success);
    }
    sys::Ref<rx::IObservable<RevenuePaidData>> OnRevenuePaid() override;
    sys::Ref<rx::IObservable<bool>> OnAdShown() override;
    sys::Ref<rx::IObservable<sys::TimeSpan>> OnAdShownDuration() override;
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsWatchingAd() override { return isWatchingAd_; }

private:
    sys::Ref<rx::ReactiveProperty<bool>> isWatchingAd_ = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
};

} // namespace Kavo::Ads
