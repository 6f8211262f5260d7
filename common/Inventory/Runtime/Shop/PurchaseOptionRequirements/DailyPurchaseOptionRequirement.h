// Once per calendar day of the time provider's clock: unfulfilled from a use until the next local
// midnight, which is watched on the wall clock, so a device that slept overnight wakes to a new day.
#pragma once

#include "Inventory/Runtime/Shop/PurchaseOptionRequirements/ClockedPurchaseOptionRequirement.h"
#include "system/DateTimeOffset.h"

namespace Kavo::Shop {

class DailyPurchaseOptionRequirement final : public ClockedPurchaseOptionRequirement {
public:
    // `lastPurchasedTimestamp` is MinValue for a purchase that never happened.
    DailyPurchaseOptionRequirement(sys::Ref<TimeProviders::ITimeProvider> timeProvider,
                                   sys::DateTimeOffset lastPurchasedTimestamp);

    sys::Ref<rx::IReadOnlyReactiveProperty<sys::DateTimeOffset>> LastPurchasedTimestamp() const {
        return lastPurchasedTimestamp_;
    }
    void OnPurchaseOptionUsed() override;

protected:
    void Reevaluate() override;

private:
    sys::Ref<rx::ReactiveProperty<sys::DateTimeOffset>> lastPurchasedTimestamp_;
};

} // namespace Kavo::Shop
