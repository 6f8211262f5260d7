/*
 * Runs the store payment and keeps availability in step with two sources, the product and the
 * requirements. A change in either leads to UpdateIsAvailable, which reads both afresh. After a
 * successful Fulfill the offer has to report the outcome of the grant, since that decides whether
 * the purchase is confirmed.
 */
#include "Inventory/Runtime/Shop/PurchaseOptions/InAppPurchasePurchaseOption.h"

#include "system/Exceptions.h"
#include "system/Log.h"

namespace Kavo::Shop {

InAppPurchasePurchaseOption::InAppPurchasePurchaseOption(
    sys::Ref<InAppPurchases::IInAppPurchase> inAppPurchaseAsset,
    std::vector<sys::Ref<IPurchaseOptionRequirement>> requirements)
    : PurchaseOption(std::move(requirements)), inAppPurchase_(std::move(inAppPurchaseAsset)) {
    if (!inAppPurchase_) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'inAppPurchaseAsset')");
    }
}

void InAppPurchasePurchaseOption::Initialize() {
    PurchaseOption::Initialize();
    disposables_.Clear();
    std::weak_ptr<PurchaseOption> weak = weak_from_this();
    disposables_.Add(inAppPurchase_->IsAvailable()->Subscribe([weak](const bool&) {
        if (auto self = std::static_pointer_cast<InAppPurchasePurchaseOption>(weak.lock())) {
            self->UpdateIsAvailable();
        }
    }));
}

void InAppPurchasePurchaseOption::Dispose() {
    PurchaseOption::Dispose();
    disposables_.Clear();
}

void InAppPurchasePurchaseOption::UpdateIsAvailable() {
    // Both current values are read, so the order of notifications does not matter: requirements
    // met with the product unavailable gives false.
    isAvailable_->SetValue(AreRequirementsFulfilled() && inAppPurchase_->IsAvailable()->Value());
}

void InAppPurchasePurchaseOption::OnRewardsNotGranted() {
    sys::Log::Error("The purchase of " + inAppPurchase_->Id() +
                    " stays unconfirmed, so the store delivers it again at the next start");
}

tasks::Task<IPurchaseOption::Result> InAppPurchasePurchaseOption::Fulfill() {
    const InAppPurchases::PurchaseResultState state = co_await inAppPurchase_->PurchaseAsync(std::nullopt);
    // Every state other than Success becomes the same PurchaseFailed reason, and the requirements
    // are not told of a use.
    if (state != InAppPurchases::PurchaseResultState::Success) {
        co_return Failure(PurchaseFailed);
    }
    UseRequirements();
    co_return Success();
}

} // namespace Kavo::Shop
