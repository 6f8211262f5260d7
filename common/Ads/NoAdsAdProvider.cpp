/*
 * Gives the no-ads provider's event streams as empty observables, which complete on subscription
 * without sending a value.
 */
#include "Ads/NoAdsAdProvider.h"

#include "rx/Observable.h"

namespace Kavo::Ads {

sys::Ref<rx::IObservable<RevenuePaidData>> NoAdsAdProvider::OnRevenuePaid() {
    return rx::Empty<RevenuePaidData>();
}

sys::Ref<rx::IObservable<bool>> NoAdsAdProvider::OnAdShown() {
    return rx::Empty<bool>();
}

sys::Ref<rx::IObservable<sys::TimeSpan>> NoAdsAdProvider::OnAdShownDuration() {
    return rx::Empty<sys::TimeSpan>();
}

} // namespace Kavo::Ads
