/*
 * Keeps two flags in opposite states: the bought flag, possibly shared with the creator, and the
 * fulfilled flag derived from it. A later outside change to the bought flag does not reach the
 * fulfilled one.
 */
#include "Inventory/Runtime/Shop/PurchaseOptionRequirements/OnlyOncePurchaseOptionRequirement.h"

#include "system/Exceptions.h"

namespace Kavo::Shop {

OnlyOncePurchaseOptionRequirement::OnlyOncePurchaseOptionRequirement(
    sys::Ref<rx::IReactiveProperty<bool>> hasBeenBought)
    : hasBeenBought_(std::move(hasBeenBought)) {
    if (!hasBeenBought_) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'hasBeenBought')");
    }
    isFulfilled_ = sys::MakeRef<rx::ReactiveProperty<bool>>(!hasBeenBought_->Value());
}

OnlyOncePurchaseOptionRequirement::OnlyOncePurchaseOptionRequirement(bool hasBeenBought)
    : OnlyOncePurchaseOptionRequirement(sys::MakeRef<rx::ReactiveProperty<bool>>(hasBeenBought)) {}

void OnlyOncePurchaseOptionRequirement::OnPurchaseOptionUsed() {
    // Recorded first, so whoever reacts to the fulfilled flag falling already sees the purchase.
    hasBeenBought_->SetValue(true);
    isFulfilled_->SetValue(false);
}

} // namespace Kavo::Shop
