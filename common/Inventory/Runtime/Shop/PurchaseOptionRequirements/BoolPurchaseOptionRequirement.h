// A requirement that is a flag kept elsewhere; a use changes nothing.
#pragma once

#include "Inventory/Runtime/Shop/PurchaseOptionRequirements/IPurchaseOptionRequirement.h"

#include <utility>

namespace Kavo::Shop {

class BoolPurchaseOptionRequirement : public IPurchaseOptionRequirement {
public:
    explicit BoolPurchaseOptionRequirement(sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isFulfilled)
        : isFulfilled_(std::move(isFulfilled)) {}

    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsFulfilled() const override { return isFulfilled_; }
    void OnPurchaseOptionUsed() override {}

private:
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isFulfilled_;
};

// The same behaviour under the name designers know for a flag that changes.
class ReactivePurchaseOptionRequirement final : public BoolPurchaseOptionRequirement {
public:
    using BoolPurchaseOptionRequirement::BoolPurchaseOptionRequirement;
};

} // namespace Kavo::Shop
