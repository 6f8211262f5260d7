/*
 * Turns requirement flags into availability and lets one payment run at a time. Initialize
 * subscribes to the requirements and calls the derived UpdateIsAvailable, which can ask
 * AreRequirementsFulfilled. TryFulfill raises isFulfilling_ before the derived Fulfill starts and
 * lowers it when that task ends, either at once or later in EndFulfilling.
 */
#include "Inventory/Runtime/Shop/PurchaseOptions/PurchaseOption.h"

#include "system/Exceptions.h"

#include <algorithm>

namespace Kavo::Shop {

PurchaseOption::PurchaseOption(std::vector<sys::Ref<IPurchaseOptionRequirement>> requirements)
    : requirements_(std::move(requirements)) {
    if (std::any_of(requirements_.begin(), requirements_.end(), [](const auto& r) { return !r; })) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'requirements')");
    }
}

void PurchaseOption::Initialize() {
    for (const auto& requirement : requirements_) {
        if (requirementSubscriptions_.contains(requirement.get())) {
            throw sys::ArgumentException("An item with the same key has already been added. Key: " +
                                         requirement->ToString());
        }
        std::weak_ptr<PurchaseOption> weak = weak_from_this();
        // Set only when no shared pointer owns the option; such an option must outlive its
        // subscriptions. With a shared owner raw stays null, so a callback arriving after the
        // option is gone touches nothing.
        PurchaseOption* raw = weak.expired() ? this : nullptr;
        requirementSubscriptions_.insert(requirement.get(),
                                         requirement->IsFulfilled()->Subscribe([weak, raw](const bool&) {
                                             if (auto self = weak.lock()) {
                                                 self->UpdateIsAvailable();
                                             } else if (raw) {
                                                 raw->UpdateIsAvailable();
                                             }
                                         }));
    }
    UpdateIsAvailable();
}

void PurchaseOption::Dispose() {
    for (auto& [requirement, subscription] : requirementSubscriptions_) {
        subscription->Dispose();
    }
}

tasks::Task<PurchaseOption::Result> PurchaseOption::TryFulfill() {
    if (isFulfilling_) {
        return tasks::Task<Result>::FromResult(Failure(PurchaseInProgress));
    }
    isFulfilling_ = true;
    tasks::Task<Result> fulfilling;
    try {
        fulfilling = Fulfill();
    } catch (...) {
        // Fulfill can throw before it returns a task. Without this reset, later attempts would be
        // refused as still in progress.
        isFulfilling_ = false;
        throw;
    }
    // A payment that is already complete frees the option before the caller sees the result, so it
    // can be tried again at once.
    if (fulfilling.IsCompleted()) {
        isFulfilling_ = false;
        return fulfilling;
    }
    return EndFulfilling(shared_from_this(), std::move(fulfilling));
}

tasks::Task<PurchaseOption::Result> PurchaseOption::EndFulfilling(sys::Ref<PurchaseOption> self,
                                                                  tasks::Task<Result> fulfilling) {
    // The destructor lowers the flag whether the awaited payment returns or throws. The self
    // parameter lives in the coroutine and keeps the option alive until after that.
    struct Release {
        PurchaseOption& option;
        ~Release() { option.isFulfilling_ = false; }
    } release{*self};
    co_return co_await fulfilling;
}

bool PurchaseOption::AreRequirementsFulfilled() const {
    // True for an empty list, so an option without requirements counts as fulfilled.
    return std::all_of(requirements_.begin(), requirements_.end(),
                       [](const auto& requirement) { return requirement->IsFulfilled()->Value(); });
}

void PurchaseOption::UseRequirements() {
    for (const auto& requirement : requirements_) {
        requirement->OnPurchaseOptionUsed();
    }
}

} // namespace Kavo::Shop
