/*
 * Flattens a changing product slot into one bool property that starts as false and follows the
 * IsPurchased of the product currently in the slot.
 */
#include "InAppPurchases/IsPurchasedFollower.h"

#include "rx/Observable.h"
#include "rx/Operators.h"
#include "system/Exceptions.h"

namespace Kavo::InAppPurchases {

sys::Ref<rx::IReadOnlyReactiveProperty<bool>>
FollowIsPurchased(const sys::Ref<rx::IObservable<sys::Ref<NonConsumableInAppPurchase>>>& slot) {
    if (!slot) {
        throw sys::ArgumentNullException("slot");
    }
    auto owned = rx::Select(slot, [](const sys::Ref<NonConsumableInAppPurchase>& product) {
        // An empty slot counts as not purchased; Switch drops the previous product's stream when
        // the slot changes.
        return product ? sys::Ref<rx::IObservable<bool>>(product->IsPurchased()) : rx::Return(false);
    });
    return rx::ToReadOnlyReactiveProperty(rx::Switch(owned), false);
}

} // namespace Kavo::InAppPurchases
