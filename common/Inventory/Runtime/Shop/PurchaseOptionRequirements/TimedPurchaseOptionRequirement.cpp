/*
 * Stores the moment when the cool-down ends and derives the flag from it. A use moves that moment
 * forward and re-evaluates, which either fulfils at once or starts a wait that polls the clock.
 */
#include "Inventory/Runtime/Shop/PurchaseOptionRequirements/TimedPurchaseOptionRequirement.h"

#include "tasks/Awaitables.h"

namespace Kavo::Shop {

TimedPurchaseOptionRequirement::TimedPurchaseOptionRequirement(
    sys::Ref<TimeProviders::ITimeProvider> timeProvider, float timeUntilAvailableMinutes,
    sys::DateTimeOffset nextAvailableTimestamp)
    : ClockedPurchaseOptionRequirement(std::move(timeProvider)),
      nextAvailableTimestamp_(
          sys::MakeRef<rx::ReactiveProperty<sys::DateTimeOffset>>(nextAvailableTimestamp)),
      timeUntilAvailableMinutes_(timeUntilAvailableMinutes) {}

void TimedPurchaseOptionRequirement::OnPurchaseOptionUsed() {
    // With 90 minutes, a use at 10:00 stores 11:30; with zero the requirement is fulfilled again
    // immediately.
    nextAvailableTimestamp_->SetValue(
        Clock().GetNow().AddMinutes(static_cast<double>(timeUntilAvailableMinutes_)));
    Reevaluate();
}

void TimedPurchaseOptionRequirement::Reevaluate() {
    const sys::DateTimeOffset target = nextAvailableTimestamp_->Value();
    // A target equal to now counts as reached, matching the strict comparison in WaitUntil.
    if (target - Clock().GetNow() <= sys::TimeSpan::Zero()) {
        Restart(nullptr);
        return;
    }
    auto clock = ClockRef();
    // The clock and target are captured by value, so the wait needs neither this object nor a
    // later value of the property.
    Restart([clock, target](tasks::CancellationToken token) {
        return WaitUntil(clock, target, std::move(token));
    });
}

tasks::Task<> TimedPurchaseOptionRequirement::WaitUntil(sys::Ref<TimeProviders::ITimeProvider> clock,
                                                        sys::DateTimeOffset target,
                                                        tasks::CancellationToken token) {
    // Checked up front because a target already reached would skip the loop, and a cancelled wait
    // would then end as a normal completion.
    token.ThrowIfCancellationRequested();
    while (clock->GetNow() < target) {
        co_await tasks::NextFrame(tasks::PlayerLoopTiming::Update, token);
    }
}

} // namespace Kavo::Shop
