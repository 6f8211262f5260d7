// A product owned once bought (the no-ads product). It is owned from construction when the saved
// purchase record may be believed (so the owner's state applies before the store answers),
// restores itself from the store's receipt, and confirms its purchase once it is owned.
#pragma once

#include "InAppPurchases/InAppPurchase.h"

namespace Kavo::InAppPurchases {

class NonConsumableInAppPurchase final : public InAppPurchase {
public:
    NonConsumableInAppPurchase(std::string id, sys::Ref<InAppPurchaseManager> inAppPurchaseManager,
                               sys::Ref<SceneManagement::ISceneLoader> iapRequestOverlayLoader,
                               sys::Ref<RequestHandler> processIapRequestHandler, bool isPurchasedSaveData);

    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsAvailable() const override { return isAvailable_; }
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsPurchased() const { return isPurchased_; }
    // As the consumable's; on Success the product is owned at once and the purchase confirmed.
    tasks::Task<PurchaseResultState> PurchaseAsync(std::optional<PurchasePayload> extraPayload) override {
        return PurchaseWithOverlay(iapRequestOverlayLoader_, std::move(extraPayload));
    }

    // The store delivered the product as owned: applies the purchase with the receipt (once the
    // store has started). True when the product is owned afterwards.
    tasks::Task<bool> Restore(std::string receipt);

protected:
    void OnInAppPurchaseManagerInitialized() override;
    // Owned at once, then confirmed.
    tasks::Task<bool> OnStoreSuccess(std::string receipt,
                                     std::optional<PurchasePayload> extraPayload) override;

private:
    static tasks::Task<bool> Apply(sys::Ref<NonConsumableInAppPurchase> self, std::string receipt,
                                   std::optional<PurchasePayload> extraPayload);

    sys::Ref<rx::ReactiveProperty<bool>> isAvailable_ = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    sys::Ref<rx::ReactiveProperty<bool>> isPurchased_ = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    sys::Ref<RequestHandler> processIapRequestHandler_;
    bool isPurchasedSaveData_;
    sys::Ref<SceneManagement::ISceneLoader> iapRequestOverlayLoader_;
    std::string restoreReceipt_;
};

} // namespace Kavo::InAppPurchases
