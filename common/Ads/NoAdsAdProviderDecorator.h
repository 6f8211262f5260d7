// The provider the game binds: the real provider while the no-ads product is not owned, the
// no-ads provider while it is. Each call goes to the provider current at that moment; an
// observable asked for keeps the source it came from.
#pragma once

#include "Ads/IRewardedAdProvider.h"
#include "Initalizables/IInitializable.h"
#include "rx/Disposable.h"

namespace Kavo::Ads {

class NoAdsAdProviderDecorator final : public IRewardedAdProvider,
                                       public Initializables::IInitializable,
                                       public rx::IDisposable {
public:
    // The state of `isNoAdsEnabled` at construction already decides, so that an owner's adverts
    // load nothing before the container initialises this decorator.
    NoAdsAdProviderDecorator(sys::Ref<IRewardedAdProvider> decorated,
                             sys::Ref<IRewardedAdProvider> noAdsAdProvider,
                             sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isNoAdsEnabled);
    ~NoAdsAdProviderDecorator() override { disposables_.Clear(); }

    bool IsRewardedAdReady(const std::string& adId) override {
        return currentProvider_->IsRewardedAdReady(adId);
    }
    void LoadRewardedAd(const std::string& adId) override { currentProvider_->LoadRewardedAd(adId); }
    tasks::Task<IRewardedAd::ShowResult> ShowRewardedAd(const std::string& adId,
                                                        const std::string& placement) override {
        return currentProvider_->ShowRewardedAd(adId, placement);
    }
    sys::Ref<rx::IObservable<RevenuePaidData>> OnRevenuePaid() override {
        return currentProvider_->OnRevenuePaid();
    }
    sys::Ref<rx::IObservable<bool>> OnAdShown() override { return currentProvider_->OnAdShown(); }
    sys::Ref<rx::IObservable<sys::TimeSpan>> OnAdShownDuration() override {
        return currentProvider_->OnAdShownDuration();
    }
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsWatchingAd() override {
        return currentProvider_->IsWatchingAd();
    }

    void Initialize() override;
    void Dispose() override { disposables_.Clear(); }

    const sys::Ref<IRewardedAdProvider>& CurrentProvider() const { return currentProvider_; }

private:
    sys::Ref<IRewardedAdProvider> decorated_;
    sys::Ref<IRewardedAdProvider> noAdsAdProvider_;
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isNoAdsEnabled_;
    sys::Ref<IRewardedAdProvider> currentProvider_;
    rx::CompositeDisposable disposables_;
};

} // namespace Kavo::Ads
