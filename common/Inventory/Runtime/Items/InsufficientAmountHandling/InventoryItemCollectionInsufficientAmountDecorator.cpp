/*
 * Puts an affordability check in front of the wrapped collection's single-item removal and turns a
 * refusal into an overlay message. The wrapped collection is required, while the overlay
 * controller and the presentation provider may be null.
 */
#include "Inventory/Runtime/Items/InsufficientAmountHandling/InventoryItemCollectionInsufficientAmountDecorator.h"

#include "Inventory/Runtime/Items/Collections/detail/ItemTotals.h"
#include "system/Exceptions.h"
#include "system/Format.h"
#include "system/Log.h"

#include <utility>

namespace Kavo::Inventory {

InventoryItemCollectionInsufficientAmountDecorator::InventoryItemCollectionInsufficientAmountDecorator(
    sys::Ref<IInventoryItemCollection> decorated,
    sys::Ref<OverlayText::IOverlayTextController> overlayTextController,
    sys::Ref<IInventoryItemPresentationProvider> inventoryItemPresentationProvider, std::string format)
    : decorated_(std::move(decorated)), overlayTextController_(std::move(overlayTextController)),
      inventoryItemPresentationProvider_(std::move(inventoryItemPresentationProvider)),
      format_(std::move(format)) {
    if (!decorated_) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'decorated')");
    }
}

bool InventoryItemCollectionInsufficientAmountDecorator::TryRemove(const sys::Ref<IInventoryItem>& item,
                                                                   const std::string& sink) {
    detail::RequireItem(item);
    if (decorated_->CanAfford(item)) {
        // The wrapped result is returned as it is, so a false from here comes without an overlay
        // message.
        return decorated_->TryRemove(item, sink);
    }
    // The id is the fallback: if the lookup below throws, the assignment never happens and this
    // value stays.
    std::string name = item->Id();
    try {
        // A null provider takes the same path as a missing config and shares its warning.
        if (!inventoryItemPresentationProvider_) {
            throw sys::KeyNotFoundException();
        }
        name = inventoryItemPresentationProvider_->GetConfig(item->Id())->Plural();
    } catch (const sys::KeyNotFoundException&) {
        // A missing display name must not turn a refused spend into a failure.
        sys::Log::Warning("No presentation config for " + item->Id() +
                          "; the shortfall message names its id");
    }
    // Without an overlay controller the spend is still refused, only silently.
    if (overlayTextController_) {
        overlayTextController_->Add(sys::Format(format_, name));
    }
    return false;
}

} // namespace Kavo::Inventory
