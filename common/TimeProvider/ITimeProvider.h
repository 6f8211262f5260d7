// The clock of the domain code: local and UTC now, the time left until the next midnight, and
// calendar-day tests, all from one clock that a server offset can shift and a fake can replace.
#pragma once

#include "system/DateTimeOffset.h"
#include "system/Object.h"
#include "tasks/CancellationToken.h"
#include "tasks/Task.h"

namespace Kavo::TimeProviders {

class ITimeProvider : public virtual sys::Object {
public:
    virtual sys::DateTimeOffset GetNow() = 0;
    virtual sys::DateTimeOffset GetNowUTC() = 0;
    virtual sys::TimeSpan GetTimeUntilMidnight() = 0;
    virtual sys::TimeSpan GetTimeUntilMidnightUTC() = 0;
    // Completes at the next local midnight by the provider's own clock, checked every frame, so a
    // device suspended overnight wakes to a completed wait; ends cancelled with the token.
    virtual tasks::Task<> WaitUntilNextDay(tasks::CancellationToken cancellationToken) = 0;
    // Calendar days are compared in the player's local time, whatever offset `date` carries.
    virtual bool IsToday(const sys::DateTimeOffset& date) = 0;
    virtual bool IsOtherDayInFuture(const sys::DateTimeOffset& date) = 0;
    virtual bool IsOtherDayInPast(const sys::DateTimeOffset& date) = 0;
};

} // namespace Kavo::TimeProviders
