// The view of a purchase option that offers and presenters hand around: whether it may be used
// now, whether the player can pay now, and the requirements it needs.
#pragma once

#include "Inventory/Runtime/Shop/PurchaseOptionRequirements/IPurchaseOptionRequirement.h"

#include <vector>

namespace Kavo::Shop {

class IReadOnlyPurchaseOption : public virtual sys::Object {
public:
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsAvailable() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> CanBeFulfilled() const = 0;
    // Empty when the option needs nothing.
    virtual const std::vector<sys::Ref<IPurchaseOptionRequirement>>& Requirements() const = 0;
};

} // namespace Kavo::Shop
