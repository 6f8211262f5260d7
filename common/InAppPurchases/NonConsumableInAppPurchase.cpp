/*
 * Moves one product between buyable and owned through two observable flags that both start false.
 * Ownership comes from the saved record, a receipt given to Restore, a receipt the manager holds,
 * or a new purchase. Receipts that still need checking go through Apply, which raises the owned
 * flag only after the request handler accepts. Only the purchase path confirms afterwards.
 */
#include "InAppPurchases/NonConsumableInAppPurchase.h"

namespace Kavo::InAppPurchases {

NonConsumableInAppPurchase::NonConsumableInAppPurchase(
    std::string id, sys::Ref<InAppPurchaseManager> inAppPurchaseManager,
    sys::Ref<SceneManagement::ISceneLoader> iapRequestOverlayLoader,
    sys::Ref<RequestHandler> processIapRequestHandler, bool isPurchasedSaveData)
    : InAppPurchase(std::move(id), std::move(inAppPurchaseManager)),
      processIapRequestHandler_(std::move(processIapRequestHandler)),
      isPurchasedSaveData_(isPurchasedSaveData),
      iapRequestOverlayLoader_(std::move(iapRequestOverlayLoader)) {
    Manager()->Register(*this);
    // The saved record counts from the start, not only once the store has answered.
    if (isPurchasedSaveData_) {
        isPurchased_->SetValue(true);
    }
}

// A receipt kept by Restore outranks the saved record, which outranks asking the manager. With no
// kept receipt, a saved purchase gives owned and unavailable without a lookup; no saved purchase
// and no receipt from the manager gives not owned and available.
void NonConsumableInAppPurchase::OnInAppPurchaseManagerInitialized() {
    std::string storeReceipt;
    if (restoreReceipt_.empty() && isPurchasedSaveData_) {
        isPurchased_->SetValue(true);
        isAvailable_->SetValue(false);
    } else if (restoreReceipt_.empty() && !Manager()->TryGetReceipt(Id(), storeReceipt)) {
        isPurchased_->SetValue(false);
        isAvailable_->SetValue(true);
    } else {
        Restore(restoreReceipt_.empty() ? storeReceipt : restoreReceipt_).Forget();
    }
}

tasks::Task<bool> NonConsumableInAppPurchase::Restore(std::string receipt) {
    // Kept even when the product is already owned, so a later initialisation takes the Restore
    // branch.
    restoreReceipt_ = receipt;
    // An owned product is not sent to the handler again.
    if (isPurchased_->Value()) {
        isAvailable_->SetValue(false);
        return tasks::Task<bool>::FromResult(true);
    }
    return Apply(std::static_pointer_cast<NonConsumableInAppPurchase>(shared_from_this()), std::move(receipt),
                 std::nullopt);
}

// Static with a counted reference, so the object stays alive while the handler's answer is
// awaited.
tasks::Task<bool> NonConsumableInAppPurchase::Apply(sys::Ref<NonConsumableInAppPurchase> self,
                                                    std::string receipt,
                                                    std::optional<PurchasePayload> extraPayload) {
    const bool accepted = co_await SendToHandler(self->processIapRequestHandler_,
                                                 BuildPayload(self->Id(), receipt, extraPayload), self->Id());
    if (!accepted) {
        // Not owned for now: the store delivers it again at the next start.
        co_return false;
    }
    self->isPurchased_->SetValue(true);
    self->isAvailable_->SetValue(false);
    co_return true;
}

tasks::Task<bool> NonConsumableInAppPurchase::OnStoreSuccess(std::string receipt,
                                                             std::optional<PurchasePayload> extraPayload) {
    // Taken before the first co_await, so the object lives until it has confirmed.
    auto self = std::static_pointer_cast<NonConsumableInAppPurchase>(shared_from_this());
    const bool owned = co_await Apply(self, std::move(receipt), std::move(extraPayload));
    if (owned) {
        self->ConfirmPurchase();
    }
    co_return owned;
}

} // namespace Kavo::InAppPurchases
