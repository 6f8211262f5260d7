/*
 * Updates a subscription flag, shared with whoever passed it in, from purchases and from the
 * manager's answer at start-up. The product becomes available once the manager is initialised, and
 * a store success counts only after the request handler accepts it.
 */
#include "InAppPurchases/SubscriptionInAppPurchase.h"

#include "system/Exceptions.h"

namespace Kavo::InAppPurchases {

SubscriptionInAppPurchase::SubscriptionInAppPurchase(
    std::string id, sys::Ref<InAppPurchaseManager> inAppPurchaseManager,
    sys::Ref<SceneManagement::ISceneLoader> iapRequestOverlayLoader,
    sys::Ref<RequestHandler> processIapRequestHandler, sys::Ref<rx::ReactiveProperty<bool>> isSubscribed)
    : InAppPurchase(std::move(id), std::move(inAppPurchaseManager)), isSubscribed_(std::move(isSubscribed)),
      processIapRequestHandler_(std::move(processIapRequestHandler)),
      iapRequestOverlayLoader_(std::move(iapRequestOverlayLoader)) {
    // Tests the member because the parameter has been moved from, and comes before Register so
    // that an object without a flag is never registered.
    if (!isSubscribed_) {
        throw sys::ArgumentNullException("isSubscribed");
    }
    Manager()->Register(*this);
}

void SubscriptionInAppPurchase::OnInAppPurchaseManagerInitialized() {
    if (Manager()->IsSubscribed(*this)) {
        isSubscribed_->SetValue(true);
    }
    isAvailable_->SetValue(true);
}

tasks::Task<bool> SubscriptionInAppPurchase::OnStoreSuccess(std::string receipt,
                                                            std::optional<PurchasePayload> extraPayload) {
    auto self = std::static_pointer_cast<SubscriptionInAppPurchase>(shared_from_this());
    const bool accepted = co_await SendToHandler(self->processIapRequestHandler_,
                                                 BuildPayload(self->Id(), receipt, extraPayload), self->Id());
    if (accepted) {
        self->isSubscribed_->SetValue(true);
        // The hook sees the flag already set and runs before confirmation; if it throws, the
        // purchase is not confirmed.
        self->OnPurchaseSuccess();
        self->ConfirmPurchase();
    }
    co_return accepted;
}

} // namespace Kavo::InAppPurchases
