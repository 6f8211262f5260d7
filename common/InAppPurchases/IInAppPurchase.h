// One store product as the rest of the game buys it: availability, price text and the purchase.
#pragma once

#include "InAppPurchases/PurchaseResultState.h"
#include "Requests/IRequestHandler.h"
#include "rx/ReactiveProperty.h"
#include "tasks/Task.h"

#include <optional>
#include <string>

namespace Kavo::InAppPurchases {

// What a purchase hands to the game's server: "productId", "receipt" and the caller's extras.
using PurchasePayload = Requests::RequestDictionary;

class IInAppPurchase : public virtual sys::Object {
public:
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsAvailable() const = 0;
    virtual std::string GetLocalizedPrice() const = 0;
    // Starts a purchase without waiting for it.
    virtual void Purchase(std::optional<PurchasePayload> extraPayload) = 0;
    virtual tasks::Task<PurchaseResultState> PurchaseAsync(std::optional<PurchasePayload> extraPayload) = 0;
    virtual const std::string& Id() const = 0;
    // Tells the store that the purchase's grant is done; until then the store keeps it pending and
    // delivers it again at the next start.
    virtual void ConfirmPurchase() = 0;
};

} // namespace Kavo::InAppPurchases
