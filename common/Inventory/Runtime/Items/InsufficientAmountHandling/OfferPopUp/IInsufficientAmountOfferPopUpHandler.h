// The offer pop-up handler as its pop-up sees it: the offer and missing amount of the pending
// request, and the close that ends it with the player's outcome.
#pragma once

#include "Inventory/Runtime/Items/InsufficientAmountHandling/InsufficientAmountHandlerOutcome.h"
#include "Inventory/Runtime/Shop/ShopOfferController.h"

#include <string>

namespace Kavo::Inventory {

class IInsufficientAmountOfferPopUpHandler : public virtual sys::Object {
public:
    // The offer chosen for the pending request (kept after the close).
    virtual sys::Ref<Kavo::Shop::ShopOfferController> ShopOfferController() const = 0;
    virtual const std::string& MissingAmountText() const = 0;
    // Unloads the pop-up and ends the pending request with `outcome`; a later close changes nothing.
    virtual void ClosePopUp(InsufficientAmountHandlerOutcome outcome) = 0;
};

} // namespace Kavo::Inventory
