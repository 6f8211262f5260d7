/*
 * Grants an item by id, creating a new SimpleInventoryItem only when the inventory does not
 * contain that id. Both paths return a completed task, so owning the item already does not turn a
 * paid purchase into a failed one.
 */
#include "Inventory/Runtime/Shop/PurchaseRewards/SimpleInventoryItemPurchaseReward.h"

#include "Inventory/Runtime/Items/SimpleInventoryItem.h"
#include "system/Exceptions.h"
#include "system/Log.h"

namespace Kavo::Shop {

SimpleInventoryItemPurchaseReward::SimpleInventoryItemPurchaseReward(
    sys::Ref<Inventory::IInventoryItemCollection> inventory, std::string itemId, std::string purchaseRewardId)
    : purchaseRewardId_(std::move(purchaseRewardId)), inventory_(std::move(inventory)),
      itemId_(std::move(itemId)) {
    if (!inventory_) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'inventory')");
    }
}

tasks::Task<> SimpleInventoryItemPurchaseReward::GrantReward() {
    if (inventory_->Contains(itemId_)) {
        sys::Log::Warning("Reward " + purchaseRewardId_ + ": " + itemId_ +
                          " is already held, so it counts as granted");
        return tasks::Task<>::CompletedTask();
    }
    inventory_->Add(sys::MakeRef<Inventory::SimpleInventoryItem>(itemId_), purchaseRewardId_);
    // Follows Add, so if Add throws the signal is not raised and the exception goes to the caller.
    onRewardGranted_->OnNext(rx::Unit{});
    return tasks::Task<>::CompletedTask();
}

} // namespace Kavo::Shop
