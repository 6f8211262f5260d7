/*
 * Drives a fulfilled flag from one cancellable wait. A derived class decides in Reevaluate whether
 * to hand Restart a wait or null, and FulfillAfter raises the flag when that wait ends. Initialize
 * has to run once a shared owner exists, because the flag starts false and weak_from_this needs
 * that owner.
 */
#include "Inventory/Runtime/Shop/PurchaseOptionRequirements/ClockedPurchaseOptionRequirement.h"

#include "system/Exceptions.h"

namespace Kavo::Shop {

ClockedPurchaseOptionRequirement::ClockedPurchaseOptionRequirement(
    sys::Ref<TimeProviders::ITimeProvider> timeProvider)
    : timeProvider_(std::move(timeProvider)) {
    if (!timeProvider_) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'timeProvider')");
    }
}

void ClockedPurchaseOptionRequirement::Dispose() {
    disposed_ = true;
    ++generation_;
    CancelPendingWait();
}

void ClockedPurchaseOptionRequirement::Restart(const Wait& wait) {
    isFulfilled_->SetValue(false);
    // Raised before the cancel, so an old wait that still completes carries an outdated number:
    // started as 3, it finds 4 and leaves the flag alone.
    ++generation_;
    CancelPendingWait();
    if (disposed_) {
        return;
    }
    if (!wait) {
        isFulfilled_->SetValue(true);
        return;
    }
    cancellationTokenSource_ = sys::MakeRef<tasks::CancellationTokenSource>();
    FulfillAfter(weak_from_this(), wait(cancellationTokenSource_->Token()), generation_).Forget();
}

tasks::Task<>
ClockedPurchaseOptionRequirement::FulfillAfter(std::weak_ptr<ClockedPurchaseOptionRequirement> weak,
                                               tasks::Task<> wait, std::int64_t generation) {
    co_await wait;
    if (auto self = weak.lock(); self && self->generation_ == generation) {
        // Cleared before the flag rises: a subscriber may use the option at once, and the source
        // of the wait that this starts must not be wiped afterwards.
        self->cancellationTokenSource_ = nullptr;
        self->isFulfilled_->SetValue(true);
    }
}

void ClockedPurchaseOptionRequirement::CancelPendingWait() {
    if (auto source = std::move(cancellationTokenSource_)) {
        source->Cancel();
        source->Dispose();
    }
}

} // namespace Kavo::Shop
