/*
 * Does calendar arithmetic on a now passed in by the caller, and waits frame by frame on a clock
 * passed in as a function.
 */
#include "TimeProvider/TimeProviderBase.h"

#include "tasks/Awaitables.h"

namespace Kavo::TimeProviders::detail {

sys::TimeSpan TimeUntilLocalMidnight(const sys::DateTimeOffset& now) {
    const sys::DateTime nextDate = now.AddDays(1).Date();
    // Starts from the next date's own local midnight instead of adding 24 hours, which keeps clock
    // changes right.
    return sys::DateTimeOffset::StartOfLocalDay(nextDate) - now;
}

sys::TimeSpan TimeUntilUtcMidnight(const sys::DateTimeOffset& nowUtc) {
    return sys::DateTimeOffset::NextUtcMidnight(nowUtc) - nowUtc;
}

sys::DateTime LocalDate(const sys::DateTimeOffset& moment) {
    return moment.ToLocalTime().Date();
}

bool IsToday(const sys::DateTimeOffset& date, const sys::DateTimeOffset& now) {
    // Only date is converted; now must already be in local time.
    return LocalDate(date) == now.Date();
}

tasks::Task<> WaitUntilClockReaches(std::function<sys::DateTimeOffset()> now, sys::DateTimeOffset target,
                                    tasks::CancellationToken cancellationToken) {
    // Without this check, a cancelled token would go unnoticed when the target has already been
    // reached.
    cancellationToken.ThrowIfCancellationRequested();
    while (now() < target) {
        co_await tasks::NextFrame(tasks::PlayerLoopTiming::Update, cancellationToken);
    }
}

} // namespace Kavo::TimeProviders::detail
