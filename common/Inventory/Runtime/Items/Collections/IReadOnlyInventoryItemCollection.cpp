/*
 * Answers whether items can be paid for, using the virtual lookups of the concrete collection. The
 * list check sums its items first and then puts each total through the single-item check.
 */
#include "Inventory/Runtime/Items/Collections/IReadOnlyInventoryItemCollection.h"

#include "Inventory/Runtime/Items/Collections/detail/ItemTotals.h"
#include "Inventory/Runtime/Items/InventoryItemKinds.h"

namespace Kavo::Inventory {

bool IReadOnlyInventoryItemCollection::CanAfford(const sys::Ref<IInventoryItem>& item) const {
    detail::RequireItem(item);
    return VisitItemKind(
        item, [this](const auto& stack) { return CanAfford(stack->Id(), stack->Amount()); },
        [this](const sys::Ref<IInventoryItem>& unique) { return Contains(unique); });
}

// With 100 gems held, two prices of 50 and 60 sum to 110 and fail, though each alone would pass.
bool IReadOnlyInventoryItemCollection::CanAfford(const std::vector<sys::Ref<IInventoryItem>>& items) const {
    // Checked as totals: two prices of one currency must be paid from one balance.
    const auto totals = detail::SumById(items);
    if (!totals.removable) {
        return false;
    }
    for (const auto& total : totals.items) {
        if (!CanAfford(total)) {
            return false;
        }
    }
    return true;
}

} // namespace Kavo::Inventory
