// A calendar date and clock time without a zone: 100-ns ticks since 0001-01-01 00:00, as the
// original runtime's DateTime of unspecified kind. DateTimeOffset builds on it.
#pragma once

#include "system/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <string>

namespace sys {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3155378975999999999; // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621355968000000000;

    constexpr DateTime() = default;
    // ArgumentOutOfRangeException outside 0001-01-01 ... 9999-12-31.
    explicit DateTime(std::int64_t ticks);
    DateTime(int year, int month, int day);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond = 0);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    // A date from its day number (days since 0001-01-01).
    static DateTime FromDayNumber(std::int64_t dayNumber);

    constexpr std::int64_t Ticks() const { return ticks_; }
    // Days since 0001-01-01: two moments fall on the same date when their day numbers match.
    constexpr std::int64_t DayNumber() const { return ticks_ / TimeSpan::TicksPerDay; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    DayOfWeek GetDayOfWeek() const { return static_cast<DayOfWeek>((DayNumber() + 1) % 7); }
    int DayOfYear() const;
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    DateTime AddTicks(std::int64_t ticks) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddDays(double days) const;
    DateTime AddHours(double hours) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMilliseconds(double milliseconds) const;
    // Keeps the day, clamped to the length of the target month.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    constexpr auto operator<=>(const DateTime&) const = default;
    constexpr bool operator==(const DateTime&) const = default;

    // "yyyy-MM-ddTHH:mm:ss.fffffff".
    std::string ToString() const;

private:
    std::int64_t ticks_ = 0;
};

} // namespace sys
