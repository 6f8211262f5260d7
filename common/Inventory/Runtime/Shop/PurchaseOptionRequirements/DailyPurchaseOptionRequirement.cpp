/*
 * Compares the stored moment of the last use with the clock's current day to choose between
 * instant fulfilment and a wait for the next day. A use at 18:00 stores that moment, and the flag
 * stays false until the day changes.
 */
#include "Inventory/Runtime/Shop/PurchaseOptionRequirements/DailyPurchaseOptionRequirement.h"

namespace Kavo::Shop {

DailyPurchaseOptionRequirement::DailyPurchaseOptionRequirement(
    sys::Ref<TimeProviders::ITimeProvider> timeProvider, sys::DateTimeOffset lastPurchasedTimestamp)
    : ClockedPurchaseOptionRequirement(std::move(timeProvider)),
      lastPurchasedTimestamp_(
          sys::MakeRef<rx::ReactiveProperty<sys::DateTimeOffset>>(lastPurchasedTimestamp)) {}

void DailyPurchaseOptionRequirement::OnPurchaseOptionUsed() {
    // Stored first, because Reevaluate reads the moment back from this property.
    lastPurchasedTimestamp_->SetValue(Clock().GetNow());
    Reevaluate();
}

void DailyPurchaseOptionRequirement::Reevaluate() {
    const sys::DateTimeOffset last = lastPurchasedTimestamp_->Value();
    // Never bought: the minimum moment has no local date in a zone west of UTC.
    if (last == sys::DateTimeOffset::MinValue() || !Clock().IsToday(last)) {
        Restart(nullptr);
        return;
    }
    auto clock = ClockRef();
    Restart([clock](tasks::CancellationToken token) { return clock->WaitUntilNextDay(std::move(token)); });
}

} // namespace Kavo::Shop
