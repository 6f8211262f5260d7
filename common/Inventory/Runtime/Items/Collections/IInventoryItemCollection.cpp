#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"

namespace Kavo::Inventory {

void IInventoryItemCollection::Add(const std::vector<sys::Ref<IInventoryItem>>& items,
                                   const std::string& faucet) {
    for (const auto& item : items) {
        Add(item, faucet);
    }
}

bool IInventoryItemCollection::TryRemove(const std::vector<sys::Ref<IInventoryItem>>& items,
                                         const std::string& sink) {
    if (!CanAfford(items)) {
        return false;
    }
    // Every removal was checked above; one can still fail only when a signal listener spent the
    // same items meanwhile, and then the set is reported as not removed in full.
    bool removedAll = true;
    for (const auto& item : items) {
        removedAll = TryRemove(item, sink) && removedAll;
    }
    return removedAll;
}

} // namespace Kavo::Inventory
