// All of several requirements: fulfilled exactly when every one is; a use reaches each in order.
#pragma once

#include "Inventory/Runtime/Shop/PurchaseOptionRequirements/IPurchaseOptionRequirement.h"

#include <vector>

namespace Kavo::Shop {

class CompositePurchaseOptionRequirement final : public IPurchaseOptionRequirement {
public:
    explicit CompositePurchaseOptionRequirement(
        std::vector<sys::Ref<IPurchaseOptionRequirement>> requirements);

    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsFulfilled() const override { return isFulfilled_; }
    void OnPurchaseOptionUsed() override;

private:
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isFulfilled_;
    std::vector<sys::Ref<IPurchaseOptionRequirement>> requirements_;
};

} // namespace Kavo::Shop
