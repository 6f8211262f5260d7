/*
 * Forwards advert revenue reports to the controller. The constructor only stores its two
 * references; Initialize makes the subscription.
 */
#include "Singular/SingularAdsAnalyticsListener.h"

#include "system/Exceptions.h"

namespace Kavo::Singular {

SingularAdsAnalyticsListener::SingularAdsAnalyticsListener(
    sys::Ref<Ads::IRewardedAdProvider> rewardedAdProvider, sys::Ref<SingularController> singularController)
    : rewardedAdProvider_(std::move(rewardedAdProvider)), singularController_(std::move(singularController)) {
    if (!rewardedAdProvider_ || !singularController_) {
        throw sys::ArgumentNullException();
    }
}

void SingularAdsAnalyticsListener::Initialize() {
    // The callback holds the controller itself and not `this`, so it does not depend on the
    // listener's lifetime.
    auto controller = singularController_;
    subscriptions_.Add(rewardedAdProvider_->OnRevenuePaid()->Subscribe([controller](
                                                                           const Ads::RevenuePaidData& data) {
        controller->SendAdRevenueEvent(data.AdNetwork(), data.Currency(), data.Revenue(), data.AdUnitId());
    }));
}

} // namespace Kavo::Singular
