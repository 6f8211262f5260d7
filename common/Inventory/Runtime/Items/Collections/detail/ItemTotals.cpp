/*
 * Sorts each item into one of four tables, three of summed amounts and one of unique items, then
 * writes the tables out as fresh stacks and the unique items themselves. A set that cannot be
 * taken as a whole clears `removable` but does not stop the pass, so a null item later in the list
 * still throws.
 */
#include "Inventory/Runtime/Items/Collections/detail/ItemTotals.h"

#include "Inventory/Runtime/Items/InventoryAmountTypes.h"
#include "Inventory/Runtime/Items/InventoryItemKinds.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/StackableInventoryItem.h"
#include "system/Exceptions.h"
#include "system/OrderedMap.h"

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

namespace Kavo::Inventory::detail {

namespace {

template <class T> using Sums = sys::OrderedMap<std::string, T>;

// The first amount for an id opens its entry and later ones are added in place: 30 and then 20 for
// one id leave 50.
template <class T> void AddTo(Sums<T>& sums, const std::string& id, const T& amount) {
    if (auto* sum = sums.find(id)) {
        *sum = *sum + amount;
    } else {
        sums.insert(id, amount);
    }
}

template <class T> void Emit(const Sums<T>& sums, std::vector<sys::Ref<IInventoryItem>>& out) {
    for (const auto& [id, amount] : sums) {
        out.push_back(sys::MakeRef<StackableInventoryItem<T>>(id, amount));
    }
}

} // namespace

void RequireItem(const sys::Ref<IInventoryItem>& item) {
    if (!item) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'item')");
    }
}

ItemTotals SumById(const std::vector<sys::Ref<IInventoryItem>>& items) {
    Sums<float> floats;
    // Wider than a stack: a sum past the int range is more than any stack holds.
    Sums<std::int64_t> ints;
    Sums<BigNumbers::BigNumber> bigNumbers;
    sys::OrderedMap<std::string, sys::Ref<IInventoryItem>> uniques;
    ItemTotals totals;
    for (const auto& item : items) {
        RequireItem(item);
        VisitItemKind(
            item,
            [&](const auto& stack) {
                using T = decltype(stack->Amount());
                const T amount = stack->Amount();
                // Checked per stack, before summing: 10 and -4 would add up to a plausible 6 and
                // hide the negative amount.
                if (IsNegativeOrNaN(amount)) {
                    totals.removable = false;
                }
                if constexpr (std::is_same_v<T, float>) {
                    AddTo(floats, stack->Id(), amount);
                } else if constexpr (std::is_same_v<T, std::int32_t>) {
                    AddTo(ints, stack->Id(), static_cast<std::int64_t>(amount));
                } else {
                    AddTo(bigNumbers, stack->Id(), amount);
                }
            },
            [&](const sys::Ref<IInventoryItem>& unique) {
                // Uniqueness goes by id, so two different objects with one id count as a
                // duplicate.
                if (!uniques.insert(unique->Id(), unique)) {
                    totals.removable = false;
                }
            });
    }
    Emit(floats, totals.items);
    // Int sums are narrowed here instead of by Emit. 2147483647 plus 1 is held exactly as
    // 2147483648, gets no entry and clears `removable`, so callers must read that flag before
    // relying on `items`.
    for (const auto& [id, amount] : ints) {
        if (amount > std::numeric_limits<std::int32_t>::max()) {
            totals.removable = false;
        } else {
            totals.items.push_back(
                sys::MakeRef<StackableInventoryItem<std::int32_t>>(id, static_cast<std::int32_t>(amount)));
        }
    }
    Emit(bigNumbers, totals.items);
    for (const auto& [id, unique] : uniques) {
        totals.items.push_back(unique);
    }
    return totals;
}

} // namespace Kavo::Inventory::detail
