// A requirement that learns of each successful payment of an option that lists it, which is how
// once-only, daily and timed limits take effect.
#pragma once

#include "Inventory/Runtime/Shop/PurchaseOptionRequirements/IReadOnlyPurchaseOptionRequirement.h"

namespace Kavo::Shop {

class IPurchaseOptionRequirement : public virtual IReadOnlyPurchaseOptionRequirement {
public:
    virtual void OnPurchaseOptionUsed() = 0;
};

} // namespace Kavo::Shop
