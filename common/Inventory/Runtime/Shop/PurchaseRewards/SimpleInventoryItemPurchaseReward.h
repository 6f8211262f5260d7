// One unique item. An item the player already holds counts as granted, with a warning, since a
// second copy of a unique item cannot be held.
#pragma once

#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "Inventory/Runtime/Shop/PurchaseRewards/IPurchaseReward.h"
#include "rx/Subject.h"

#include <string>

namespace Kavo::Shop {

class SimpleInventoryItemPurchaseReward final : public IPurchaseReward {
public:
    SimpleInventoryItemPurchaseReward(sys::Ref<Inventory::IInventoryItemCollection> inventory,
                                      std::string itemId, std::string purchaseRewardId);

    const std::string& ItemId() const { return itemId_; }
    // Raised when the item was added (not when it was already held).
    sys::Ref<rx::IObservable<rx::Unit>> OnRewardGranted() const { return onRewardGranted_; }

    tasks::Task<> GrantReward() override;

private:
    std::string purchaseRewardId_;
    sys::Ref<Inventory::IInventoryItemCollection> inventory_;
    std::string itemId_;
    sys::Ref<rx::Subject<rx::Unit>> onRewardGranted_ = sys::MakeRef<rx::Subject<rx::Unit>>();
};

} // namespace Kavo::Shop
