// Sends every revenue report of the advert provider to the attribution SDK.
#pragma once

#include "Ads/IRewardedAdProvider.h"
#include "Initalizables/IInitializable.h"
#include "Singular/SingularController.h"
#include "rx/Disposable.h"

namespace Kavo::Singular {

// Idle until Initialize; from then on it forwards reports until Dispose or destruction clears the
// subscription.
class SingularAdsAnalyticsListener final : public Initializables::IInitializable, public rx::IDisposable {
public:
    SingularAdsAnalyticsListener(sys::Ref<Ads::IRewardedAdProvider> rewardedAdProvider,
                                 sys::Ref<SingularController> singularController);
    ~SingularAdsAnalyticsListener() override { subscriptions_.Clear(); }

    // Call it once: each call adds another subscription, and two would send every report twice.
    void Initialize() override;
    void Dispose() override { subscriptions_.Clear(); }

private:
    sys::Ref<Ads::IRewardedAdProvider> rewardedAdProvider_;
    sys::Ref<SingularController> singularController_;
    // Owns the subscription; clearing it ends the forwarding.
    rx::CompositeDisposable subscriptions_;
};

} // namespace Kavo::Singular
