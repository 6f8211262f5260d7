// A product that can be bought again and again (a currency pack). Available once the store has
// started; the request overlay shows during each purchase. The caller grants the rewards on
// Success and then confirms the purchase.
#pragma once

#include "InAppPurchases/InAppPurchase.h"

namespace Kavo::InAppPurchases {

class ConsumableInAppPurchase final : public InAppPurchase {
public:
    ConsumableInAppPurchase(std::string id, sys::Ref<InAppPurchaseManager> inAppPurchaseManager,
                            sys::Ref<SceneManagement::ISceneLoader> iapRequestOverlayLoader,
                            sys::Ref<RequestHandler> processIapRequestHandler);

    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsAvailable() const override { return isAvailable_; }
    // Failed at once, with no overlay, while the store has not started. A purchase the server's
    // handler rejects is Failed and stays unconfirmed.
    tasks::Task<PurchaseResultState> PurchaseAsync(std::optional<PurchasePayload> extraPayload) override {
        return PurchaseWithOverlay(iapRequestOverlayLoader_, std::move(extraPayload));
    }

protected:
    void OnInAppPurchaseManagerInitialized() override { isAvailable_->SetValue(true); }
    tasks::Task<bool> OnStoreSuccess(std::string receipt,
                                     std::optional<PurchasePayload> extraPayload) override {
        return SendToHandler(processIapRequestHandler_, BuildPayload(Id(), receipt, extraPayload), Id());
    }

private:
    sys::Ref<RequestHandler> processIapRequestHandler_;
    sys::Ref<SceneManagement::ISceneLoader> iapRequestOverlayLoader_;
    sys::Ref<rx::ReactiveProperty<bool>> isAvailable_ = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
};

} // namespace Kavo::InAppPurchases
