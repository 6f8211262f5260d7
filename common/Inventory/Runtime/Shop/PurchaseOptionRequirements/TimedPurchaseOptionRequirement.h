// A cool-down after each use: unfulfilled until the time provider's clock reaches the next
// available moment, watched each frame on the wall clock (time asleep counts).
#pragma once

#include "Inventory/Runtime/Shop/PurchaseOptionRequirements/ClockedPurchaseOptionRequirement.h"
#include "system/DateTimeOffset.h"

namespace Kavo::Shop {

class TimedPurchaseOptionRequirement final : public ClockedPurchaseOptionRequirement {
public:
    TimedPurchaseOptionRequirement(sys::Ref<TimeProviders::ITimeProvider> timeProvider,
                                   float timeUntilAvailableMinutes,
                                   sys::DateTimeOffset nextAvailableTimestamp);

    sys::Ref<rx::IReadOnlyReactiveProperty<sys::DateTimeOffset>> NextAvailableTimestamp() const {
        return nextAvailableTimestamp_;
    }
    void OnPurchaseOptionUsed() override;

protected:
    void Reevaluate() override;

private:
    static tasks::Task<> WaitUntil(sys::Ref<TimeProviders::ITimeProvider> clock, sys::DateTimeOffset target,
                                   tasks::CancellationToken token);

    sys::Ref<rx::ReactiveProperty<sys::DateTimeOffset>> nextAvailableTimestamp_;
    float timeUntilAvailableMinutes_;
};

} // namespace Kavo::Shop
