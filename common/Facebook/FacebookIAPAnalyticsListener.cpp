/*
 * Nothing is reported until Initialize subscribes to the purchase manager, and a repeated call
 * adds a second subscription, so call it once.
 */
#include "Facebook/FacebookIAPAnalyticsListener.h"

#include "system/Exceptions.h"

namespace Kavo::Facebook {

using Manager = InAppPurchases::InAppPurchaseManager;

FacebookIAPAnalyticsListener::FacebookIAPAnalyticsListener(sys::Ref<Manager> iapManager,
                                                           sys::Ref<services::ISocialSdk> sdk)
    : iapManager_(std::move(iapManager)), sdk_(std::move(sdk)) {
    if (!iapManager_ || !sdk_) {
        throw sys::ArgumentNullException();
    }
}

void FacebookIAPAnalyticsListener::Initialize() {
    // The handler captures the SDK reference instead of this, so it does not depend on the
    // listener's lifetime.
    auto sdk = sdk_;
    subscriptions_.Add(
        iapManager_->OnPurchaseSuccessful()->Subscribe([sdk](const Manager::PurchaseSuccessful& e) {
            // Without a product there is no metadata to read a price from.
            if (e.isRestored || !e.product) {
                return;
            }
            sdk->LogPurchase(e.product->Metadata().localizedPrice, e.product->Metadata().isoCurrencyCode);
        }));
}

} // namespace Kavo::Facebook
