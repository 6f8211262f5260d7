/*
 * Answers questions about now, midnight and calendar days from two clocks: the system clock
 * shifted by two offsets, and a stored moment that callers set. Each class takes its readings
 * through its own GetNow, and the shared helpers do the calendar arithmetic for both. The state
 * sits behind a shared pointer that a running wait also holds, so a changed offset or fake date
 * reaches waits already begun.
 */
#include "TimeProvider/TimeProvider.h"

#include "TimeProvider/TimeProviderBase.h"

namespace Kavo::TimeProviders {

// A positive offset puts this clock ahead of the device: 90 makes it a minute and a half fast. The
// debug offset starts at zero.
TimeProvider::TimeProvider(float serverTimeOffsetInSeconds)
    : offsets_(std::make_shared<Offsets>(
          Offsets{sys::TimeSpan::FromSeconds(static_cast<double>(serverTimeOffsetInSeconds)),
                  sys::TimeSpan::Zero()})) {}

void TimeProvider::DebugSetSystemTimeOffset(sys::TimeSpan) {}

sys::DateTimeOffset TimeProvider::Now(const Offsets& offsets) {
    return sys::DateTimeOffset::Now().Add(offsets.debug).Add(offsets.server);
}

sys::DateTimeOffset TimeProvider::GetNow() {
    return Now(*offsets_);
}

sys::DateTimeOffset TimeProvider::GetNowUTC() {
    return GetNow().ToUniversalTime();
}

sys::TimeSpan TimeProvider::GetTimeUntilMidnight() {
    return detail::TimeUntilLocalMidnight(GetNow());
}

sys::TimeSpan TimeProvider::GetTimeUntilMidnightUTC() {
    return detail::TimeUntilUtcMidnight(GetNowUTC());
}

tasks::Task<> TimeProvider::WaitUntilNextDay(tasks::CancellationToken cancellationToken) {
    // One reading serves both the span and the sum; two readings on either side of midnight would
    // put the target about a day late.
    const sys::DateTimeOffset now = GetNow();
    const sys::DateTimeOffset target = now + detail::TimeUntilLocalMidnight(now);
    // The target stays fixed while the clock is read again through the shared offsets, so a
    // forward debug shift can end the wait sooner.
    return detail::WaitUntilClockReaches([offsets = offsets_] { return Now(*offsets); }, target,
                                         std::move(cancellationToken));
}

bool TimeProvider::IsToday(const sys::DateTimeOffset& date) {
    return detail::IsToday(date, GetNow());
}

bool TimeProvider::IsOtherDayInFuture(const sys::DateTimeOffset& date) {
    const auto now = GetNow();
    // Being later is not enough: at 22:00, 23:30 the same evening gives false, while 00:30 the
    // next morning gives true.
    return !detail::IsToday(date, now) && date > now;
}

bool TimeProvider::IsOtherDayInPast(const sys::DateTimeOffset& date) {
    const auto now = GetNow();
    return !detail::IsToday(date, now) && date < now;
}

FakeTimeProvider::FakeTimeProvider()
    : fakeNowDate_(std::make_shared<sys::DateTimeOffset>(
          sys::DateTimeOffset::StartOfLocalDay(sys::DateTime(2023, 1, 1)).AddHours(12).ToLocalTime())) {}

sys::DateTimeOffset FakeTimeProvider::GetNow() {
    // SetFakeNow stores a date with whatever offset it carries, and the day helpers read the date
    // straight off now, so it is converted to local time here.
    return fakeNowDate_->ToLocalTime();
}

sys::DateTimeOffset FakeTimeProvider::GetNowUTC() {
    return fakeNowDate_->ToUniversalTime();
}

sys::TimeSpan FakeTimeProvider::GetTimeUntilMidnight() {
    return detail::TimeUntilLocalMidnight(GetNow());
}

sys::TimeSpan FakeTimeProvider::GetTimeUntilMidnightUTC() {
    return detail::TimeUntilUtcMidnight(GetNowUTC());
}

tasks::Task<> FakeTimeProvider::WaitUntilNextDay(tasks::CancellationToken cancellationToken) {
    const sys::DateTimeOffset now = GetNow();
    const sys::DateTimeOffset target = now + detail::TimeUntilLocalMidnight(now);
    // Reads the stored moment on each check, so without cancellation the wait lasts until
    // SetFakeNow moves it to the target or past it.
    return detail::WaitUntilClockReaches([fake = fakeNowDate_] { return *fake; }, target,
                                         std::move(cancellationToken));
}

bool FakeTimeProvider::IsToday(const sys::DateTimeOffset& date) {
    return detail::IsToday(date, GetNow());
}

bool FakeTimeProvider::IsOtherDayInFuture(const sys::DateTimeOffset& date) {
    const auto now = GetNow();
    return !detail::IsToday(date, now) && date > now;
}

bool FakeTimeProvider::IsOtherDayInPast(const sys::DateTimeOffset& date) {
    const auto now = GetNow();
    return !detail::IsToday(date, now) && date < now;
}

} // namespace Kavo::TimeProviders
