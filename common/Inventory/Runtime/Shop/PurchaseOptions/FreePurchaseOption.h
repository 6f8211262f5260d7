// An option that costs nothing: it answers at once, available while its requirements hold.
#pragma once

#include "Inventory/Runtime/Shop/PurchaseOptions/PurchaseOption.h"
#include "rx/ReactiveProperty.h"

namespace Kavo::Shop {

// Relies on the base for everything but the flags and the immediate answer. Initialize in the base
// calls UpdateIsAvailable, so until then isAvailable_ is false and TryFulfill answers
// NotAvailable.
class FreePurchaseOption final : public PurchaseOption {
public:
    explicit FreePurchaseOption(std::vector<sys::Ref<IPurchaseOptionRequirement>> requirements = {})
        : PurchaseOption(std::move(requirements)) {}

    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsAvailable() const override { return isAvailable_; }
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> CanBeFulfilled() const override { return canBeFulfilled_; }

protected:
    tasks::Task<Result> Fulfill() override;
    void UpdateIsAvailable() override { isAvailable_->SetValue(AreRequirementsFulfilled()); }

private:
    sys::Ref<rx::ReactiveProperty<bool>> isAvailable_ = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    // Starts true and is not written in this class, as there is no price that could be out of
    // reach.
    sys::Ref<rx::ReactiveProperty<bool>> canBeFulfilled_ = sys::MakeRef<rx::ReactiveProperty<bool>>(true);
};

} // namespace Kavo::Shop
