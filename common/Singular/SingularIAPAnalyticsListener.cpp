/*
 * Connects the purchase manager's two streams to the controller. Nothing is forwarded until
 * Initialize subscribes, and both subscriptions are kept together so that they end together.
 */
#include "Singular/SingularIAPAnalyticsListener.h"

#include "system/Exceptions.h"

namespace Kavo::Singular {

using Manager = InAppPurchases::InAppPurchaseManager;

SingularIAPAnalyticsListener::SingularIAPAnalyticsListener(sys::Ref<SingularController> singularController,
                                                           sys::Ref<Manager> iapManager)
    : singularController_(std::move(singularController)), iapManager_(std::move(iapManager)) {
    if (!singularController_ || !iapManager_) {
        throw sys::ArgumentNullException();
    }
}

void SingularIAPAnalyticsListener::Initialize() {
    // Both callbacks share this copy and do not touch the listener.
    auto controller = singularController_;
    subscriptions_.Add(
        iapManager_->OnPurchaseSuccessful()->Subscribe([controller](const Manager::PurchaseSuccessful& e) {
            controller->SendPurchaseEvent(e.product, e.isRestored);
        }));
    subscriptions_.Add(
        iapManager_->OnPurchaseError()->Subscribe([controller](const Manager::PurchaseError& e) {
            // The reason is sent as its name, since the controller takes text and not the enum
            // value.
            controller->SendPurchaseFailedEvent(e.product, services::PurchaseFailureReasonName(e.reason));
        }));
}

} // namespace Kavo::Singular
