// What the real and the fake provider compute alike from their local now.
#pragma once

#include "TimeProvider/ITimeProvider.h"

#include <functional>
#include <memory>

namespace Kavo::TimeProviders::detail {

// The span from `now` to the start of the next local calendar day (23 or 25 hours across a
// summer-time change).
sys::TimeSpan TimeUntilLocalMidnight(const sys::DateTimeOffset& now);
// The span from `nowUtc` to 00:00 UTC of the next UTC day.
sys::TimeSpan TimeUntilUtcMidnight(const sys::DateTimeOffset& nowUtc);
// The local calendar date of a moment, whatever its offset.
sys::DateTime LocalDate(const sys::DateTimeOffset& moment);
bool IsToday(const sys::DateTimeOffset& date, const sys::DateTimeOffset& now);
// Completes on the first frame (update point) on which `now()` has reached `target`.
tasks::Task<> WaitUntilClockReaches(std::function<sys::DateTimeOffset()> now, sys::DateTimeOffset target,
                                    tasks::CancellationToken cancellationToken);

} // namespace Kavo::TimeProviders::detail
