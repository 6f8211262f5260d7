// Fulfilled until the first use; final afterwards. The bought flag is read once at construction
// and written at the use, so a creator that keeps purchases passes its own flag and observes it.
#pragma once

#include "Inventory/Runtime/Shop/PurchaseOptionRequirements/IPurchaseOptionRequirement.h"
#include "rx/ReactiveProperty.h"

namespace Kavo::Shop {

class OnlyOncePurchaseOptionRequirement final : public IPurchaseOptionRequirement {
public:
    explicit OnlyOncePurchaseOptionRequirement(sys::Ref<rx::IReactiveProperty<bool>> hasBeenBought);
    explicit OnlyOncePurchaseOptionRequirement(bool hasBeenBought);

    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsFulfilled() const override { return isFulfilled_; }
    void OnPurchaseOptionUsed() override;

private:
    sys::Ref<rx::IReactiveProperty<bool>> hasBeenBought_;
    sys::Ref<rx::ReactiveProperty<bool>> isFulfilled_;
};

} // namespace Kavo::Shop
