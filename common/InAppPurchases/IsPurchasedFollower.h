// Whether the non-consumable product in a reactive slot is owned: false while the slot is empty
// (a product asset missing from the data fails nothing), then that product's IsPurchased, and
// the next product's when the slot changes.
#pragma once

#include "InAppPurchases/NonConsumableInAppPurchase.h"

namespace Kavo::InAppPurchases {

sys::Ref<rx::IReadOnlyReactiveProperty<bool>>
FollowIsPurchased(const sys::Ref<rx::IObservable<sys::Ref<NonConsumableInAppPurchase>>>& slot);

} // namespace Kavo::InAppPurchases
