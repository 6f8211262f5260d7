// A product that renews (the game binds none). Subscribed once bought or when the store says so;
// unavailable while a purchase runs.
#pragma once

#include "InAppPurchases/InAppPurchase.h"

namespace Kavo::InAppPurchases {

class SubscriptionInAppPurchase : public InAppPurchase {
public:
    SubscriptionInAppPurchase(std::string id, sys::Ref<InAppPurchaseManager> inAppPurchaseManager,
                              sys::Ref<SceneManagement::ISceneLoader> iapRequestOverlayLoader,
                              sys::Ref<RequestHandler> processIapRequestHandler,
                              sys::Ref<rx::ReactiveProperty<bool>> isSubscribed);

    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsAvailable() const override { return isAvailable_; }
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsSubscribed() const { return isSubscribed_; }
    tasks::Task<PurchaseResultState> PurchaseAsync(std::optional<PurchasePayload> extraPayload) override {
        return PurchaseWithOverlay(iapRequestOverlayLoader_, std::move(extraPayload));
    }

protected:
    // For derived subscriptions: runs once a purchase has been applied.
    virtual void OnPurchaseSuccess() {}
    void OnInAppPurchaseManagerInitialized() override;
    tasks::Task<bool> OnStoreSuccess(std::string receipt,
                                     std::optional<PurchasePayload> extraPayload) override;
    void OnPurchaseStarting() override { isAvailable_->SetValue(false); }
    void OnPurchaseFailed() override { isAvailable_->SetValue(true); }

private:
    sys::Ref<rx::ReactiveProperty<bool>> isSubscribed_;
    sys::Ref<rx::ReactiveProperty<bool>> isAvailable_ = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    sys::Ref<RequestHandler> processIapRequestHandler_;
    sys::Ref<SceneManagement::ISceneLoader> iapRequestOverlayLoader_;
};

} // namespace Kavo::InAppPurchases
