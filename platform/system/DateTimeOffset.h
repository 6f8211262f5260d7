// A moment as a clock time plus its offset from UTC, as the original runtime's DateTimeOffset:
// equal, ordered and subtracted by the instant (UtcTicks), shown by its clock time.
// UtcNow() reads a replaceable clock (tests and headless runs install a virtual one); everything
// else takes its instant explicitly. The local zone is the process zone (TZ honoured).
#pragma once

#include "system/DateTime.h"
#include "system/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sys {

class DateTimeOffset {
public:
    using Clock = std::function<DateTimeOffset()>;

    // 0001-01-01 00:00 +00:00 (MinValue).
    constexpr DateTimeOffset() = default;
    // ArgumentException when the offset is not whole minutes or beyond 14 hours; ArgumentOutOfRangeException
    // when the UTC instant falls outside 0001 ... 9999.
    DateTimeOffset(DateTime clock, TimeSpan offset);
    DateTimeOffset(int year, int month, int day, int hour, int minute, int second, TimeSpan offset);
    DateTimeOffset(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   TimeSpan offset);

    static DateTimeOffset MinValue() { return DateTimeOffset(); }
    static DateTimeOffset MaxValue();
    // From the UTC instant, shown at offset 0.
    static DateTimeOffset FromUtcTicks(std::int64_t utcTicks);

    // The installed clock's now, at offset 0.
    static DateTimeOffset UtcNow();
    // UtcNow() in the local zone with the zone's current offset.
    static DateTimeOffset Now();
    // Replaces the clock that UtcNow() reads (null restores the system clock).
    static void SetClock(Clock clock);
    static void ResetClock() { SetClock(nullptr); }
    // The system's wall clock, whatever clock is installed.
    static DateTimeOffset SystemUtcNow();

    static DateTimeOffset FromUnixTimeSeconds(std::int64_t seconds);
    static DateTimeOffset FromUnixTimeMilliseconds(std::int64_t milliseconds);
    // Floored to whole seconds / milliseconds.
    std::int64_t ToUnixTimeSeconds() const;
    std::int64_t ToUnixTimeMilliseconds() const;

    std::int64_t UtcTicks() const { return utcTicks_; }
    // Ticks of the clock time at the offset.
    std::int64_t Ticks() const { return utcTicks_ + Offset().Ticks(); }
    TimeSpan Offset() const {
        return TimeSpan(static_cast<std::int64_t>(offsetMinutes_) * TimeSpan::TicksPerMinute);
    }
    // The clock time at the offset (the original's DateTime property), in UTC, and in the local zone.
    DateTime ClockDateTime() const { return DateTime(Ticks()); }
    DateTime UtcDateTime() const { return DateTime(utcTicks_); }
    DateTime LocalDateTime() const { return ToLocalTime().ClockDateTime(); }
    // The calendar date at the moment's own offset.
    DateTime Date() const { return ClockDateTime().Date(); }
    TimeSpan TimeOfDay() const { return ClockDateTime().TimeOfDay(); }
    int Year() const { return ClockDateTime().Year(); }
    int Month() const { return ClockDateTime().Month(); }
    int Day() const { return ClockDateTime().Day(); }
    int Hour() const { return ClockDateTime().Hour(); }
    int Minute() const { return ClockDateTime().Minute(); }
    int Second() const { return ClockDateTime().Second(); }
    int Millisecond() const { return ClockDateTime().Millisecond(); }
    DayOfWeek GetDayOfWeek() const { return ClockDateTime().GetDayOfWeek(); }
    int DayOfYear() const { return ClockDateTime().DayOfYear(); }

    // The same instant at another offset.
    DateTimeOffset ToOffset(TimeSpan offset) const;
    DateTimeOffset ToUniversalTime() const { return ToOffset(TimeSpan::Zero()); }
    DateTimeOffset ToLocalTime() const;

    // Arithmetic on the clock time, keeping the offset (so AddDays(1) is always 24 hours).
    DateTimeOffset Add(TimeSpan span) const;
    DateTimeOffset AddTicks(std::int64_t ticks) const { return Add(TimeSpan(ticks)); }
    DateTimeOffset AddDays(double days) const;
    DateTimeOffset AddHours(double hours) const;
    DateTimeOffset AddMinutes(double minutes) const;
    DateTimeOffset AddSeconds(double seconds) const;
    DateTimeOffset AddMilliseconds(double milliseconds) const;
    DateTimeOffset AddMonths(int months) const;
    DateTimeOffset AddYears(int years) const { return AddMonths(years * 12); }
    TimeSpan Subtract(const DateTimeOffset& other) const { return TimeSpan(utcTicks_ - other.utcTicks_); }
    DateTimeOffset Subtract(TimeSpan span) const { return Add(-span); }

    TimeSpan operator-(const DateTimeOffset& other) const { return Subtract(other); }
    DateTimeOffset operator+(TimeSpan span) const { return Add(span); }
    DateTimeOffset operator-(TimeSpan span) const { return Subtract(span); }
    bool operator==(const DateTimeOffset& other) const { return utcTicks_ == other.utcTicks_; }
    std::strong_ordering operator<=>(const DateTimeOffset& other) const {
        return utcTicks_ <=> other.utcTicks_;
    }
    // Same instant and same offset.
    bool EqualsExact(const DateTimeOffset& other) const {
        return utcTicks_ == other.utcTicks_ && offsetMinutes_ == other.offsetMinutes_;
    }

    // "MM/dd/yyyy HH:mm:ss zzz", as the invariant culture writes it.
    std::string ToString() const;
    // "o"/"O" round-trip (2023-05-01T22:00:00.0000000+02:00), "s" sortable, "u" universal, "" the default.
    // FormatException for other formats.
    std::string ToString(std::string_view format) const;
    // Reads the round-trip form (fraction optional, "Z" or ±hh:mm, or no zone meaning UTC).
    // FormatException("String was not recognized as a valid DateTime.") otherwise.
    static DateTimeOffset Parse(std::string_view text);
    static std::optional<DateTimeOffset> TryParse(std::string_view text);

    // The local zone's offset from UTC at a UTC instant.
    static TimeSpan LocalOffsetAt(std::int64_t utcTicks);
    // The first instant of a local calendar date, with the zone's offset then (00:00, or the end of a
    // summer-time gap that swallows midnight; the earlier one when midnight occurs twice).
    static DateTimeOffset StartOfLocalDay(DateTime date);
    // The next local midnight after an instant: the start of the local day after the instant's local
    // date. 24 hours from a local midnight on ordinary days, 23 or 25 across a summer-time change.
    static DateTimeOffset NextLocalMidnight(const DateTimeOffset& instant);
    // 00:00 UTC of the UTC day after the instant's UTC date, at offset 0.
    static DateTimeOffset NextUtcMidnight(const DateTimeOffset& instant);

private:
    std::int64_t utcTicks_ = 0;
    std::int16_t offsetMinutes_ = 0;
};

} // namespace sys

template <> struct std::hash<sys::DateTimeOffset> {
    std::size_t operator()(const sys::DateTimeOffset& t) const noexcept {
        return std::hash<std::int64_t>()(t.UtcTicks());
    }
};
