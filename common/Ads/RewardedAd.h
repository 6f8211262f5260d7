// A rewarded advert of one ad unit over the bound provider. It loads its first advert when
// initialised and asks for the next one after every show, so one load is always outstanding.
#pragma once

#include "Ads/IRewardedAd.h"
#include "Ads/IRewardedAdProvider.h"
#include "Initalizables/IInitializable.h"
#include "rx/Subject.h"
#include "tasks/CancellationTokenSource.h"

#include <functional>
#include <memory>

namespace Kavo::Ads {

class RewardedAd : public virtual IRewardedAd,
                   public virtual Initializables::IInitializable,
                   public std::enable_shared_from_this<RewardedAd> {
public:
    RewardedAd(std::string adId, std::string adName, std::function<void()> onSuccess,
               std::function<void()> onAdNotAvailable, sys::Ref<IRewardedAdProvider> provider);

    const std::string& Name() const override { return name_; }
    const std::string& AdId() const { return adId_; }
    tasks::Task<ShowResult> Show() override { return Show(std::nullopt); }
    tasks::Task<ShowResult> Show(std::optional<AdParameters> optionalParameters) override;
    sys::Ref<rx::IObservable<std::optional<AdParameters>>> OnSuccess() override { return onSuccess_; }
    // Ends the subscriptions and any reload still waiting.
    void Dispose() override;
    void Initialize() override;

protected:
    void ReloadImmediate() { Reload(0.0); }
    // Loads the next advert after `delay` seconds of engine time; a disposed advert loads nothing.
    void Reload(double delay);

private:
    static tasks::Task<ShowResult> ShowAsync(sys::Ref<RewardedAd> self,
                                             std::optional<AdParameters> optionalParameters);
    static tasks::Task<> ReloadAfter(sys::Ref<IRewardedAdProvider> provider, std::string adId, double delay,
                                     tasks::CancellationToken token);

    std::string name_;
    std::string adId_;
    sys::Ref<rx::Subject<std::optional<AdParameters>>> onSuccess_ =
        sys::MakeRef<rx::Subject<std::optional<AdParameters>>>();
    std::function<void()> onAdNotAvailable_;
    sys::Ref<IRewardedAdProvider> provider_;
    std::function<void()> onSuccessCallback_;
    sys::Ref<tasks::CancellationTokenSource> lifetime_ = sys::MakeRef<tasks::CancellationTokenSource>();
};

} // namespace Kavo::Ads
