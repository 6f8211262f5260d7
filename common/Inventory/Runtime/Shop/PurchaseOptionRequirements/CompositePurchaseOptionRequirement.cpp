/*
 * Folds the flags of several requirements into one property and passes uses on to them. The flag
 * is wired once in the constructor, so the list is fixed from then on.
 */
#include "Inventory/Runtime/Shop/PurchaseOptionRequirements/CompositePurchaseOptionRequirement.h"

#include "rx/Operators.h"
#include "rx/ReactiveProperty.h"

#include <algorithm>

namespace Kavo::Shop {

CompositePurchaseOptionRequirement::CompositePurchaseOptionRequirement(
    std::vector<sys::Ref<IPurchaseOptionRequirement>> requirements)
    : requirements_(std::move(requirements)) {
    if (requirements_.empty()) {
        // All of nothing holds.
        isFulfilled_ = rx::Constant(true);
        return;
    }
    std::vector<sys::Ref<rx::IObservable<bool>>> flags;
    flags.reserve(requirements_.size());
    for (const auto& requirement : requirements_) {
        flags.push_back(requirement->IsFulfilled());
    }
    // Going from {true, false} to {false, false} yields false twice; DistinctUntilChanged lets
    // only the first through.
    auto all = rx::Select(rx::CombineLatest(flags), [](const std::vector<bool>& values) {
        return std::all_of(values.begin(), values.end(), [](bool value) { return value; });
    });
    isFulfilled_ = rx::ToReadOnlyReactiveProperty(rx::DistinctUntilChanged(all));
}

// Forwards without checking the flags; the combined flag may already fall while later requirements
// are still being told.
void CompositePurchaseOptionRequirement::OnPurchaseOptionUsed() {
    for (const auto& requirement : requirements_) {
        requirement->OnPurchaseOptionUsed();
    }
}

} // namespace Kavo::Shop
