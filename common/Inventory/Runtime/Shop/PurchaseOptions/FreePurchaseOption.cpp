/*
 * Completes within the call: when both flags hold the requirements are used, otherwise they stay
 * untouched and NotAvailable is returned.
 */
#include "Inventory/Runtime/Shop/PurchaseOptions/FreePurchaseOption.h"

namespace Kavo::Shop {

tasks::Task<IPurchaseOption::Result> FreePurchaseOption::Fulfill() {
    if (isAvailable_->Value() && canBeFulfilled_->Value()) {
        UseRequirements();
        return tasks::Task<Result>::FromResult(Success());
    }
    return tasks::Task<Result>::FromResult(Failure(NotAvailable));
}

} // namespace Kavo::Shop
