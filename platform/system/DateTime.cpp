/*
 * Converts between calendar fields and a single tick count, and does date arithmetic on that
 * count. Dates become day numbers through DaysFromCivil and come back through CivilFromDays; both
 * count from 1970, so DaysTo0001 shifts them to the class's own origin. Results are range-checked
 * before a DateTime is returned, and a value out of range throws.
 */
#include "system/DateTime.h"

#include "system/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sys {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day at the end: January and February
    // belong to the year before. For 1970-01-01 this gives year 1969, era 4, yoe 369, doy 306 and
    // doe 135080, and 4 * 146097 + 135080 - 719468 is 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, with the same March-based years and 400-year eras of 146097 days.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    // Division truncates towards zero, so negative values are shifted first to round down; doe
    // then stays within 0 to 146096.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days passed so far, so that dividing by 365 does not run ahead into the
    // next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts from March as 0, so 10 and 11 are January and February, which the next line moves
    // into the following calendar year.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

constexpr std::int64_t DaysTo0001 = 719162; // days from 0001-01-01 to 1970-01-01

std::int64_t CheckedTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::MaxTicks) {
        throw ArgumentOutOfRangeException("Ticks must be between DateTime.MinValue.Ticks and "
                                          "DateTime.MaxValue.Ticks.");
    }
    return ticks;
}

std::int64_t DateTicks(int year, int month, int day) {
    // The month is tested before DaysInMonth is called, which would otherwise throw its own
    // message for a bad month.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DateTime::DaysInMonth(year, month)) {
        throw ArgumentOutOfRangeException(
            "Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    return (DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + DaysTo0001) *
           TimeSpan::TicksPerDay;
}

} // namespace

DateTime::DateTime(std::int64_t ticks) : ticks_(CheckedTicks(ticks)) {}

DateTime::DateTime(int year, int month, int day) : ticks_(DateTicks(year, month, day)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // Second 60 and hour 24 are refused: there are no leap seconds and no end-of-day form.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        throw ArgumentOutOfRangeException("Hour, Minute, and Second parameters describe an un-representable "
                                          "DateTime.");
    }
    if (millisecond < 0 || millisecond > 999) {
        throw ArgumentOutOfRangeException("Valid values are between 0 and 999, inclusive.");
    }
    ticks_ = DateTicks(year, month, day) + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
             second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

// Century years are leap only when divisible by 400: 2000 is, 1900 is not.
bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        throw ArgumentOutOfRangeException("Month must be between one and twelve.");
    }
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

DateTime DateTime::FromDayNumber(std::int64_t dayNumber) {
    return DateTime(dayNumber * TimeSpan::TicksPerDay);
}

int DateTime::Year() const {
    int y = 0, m = 0, d = 0;
    CivilFromDays(DayNumber() - DaysTo0001, y, m, d);
    return y;
}

int DateTime::Month() const {
    int y = 0, m = 0, d = 0;
    CivilFromDays(DayNumber() - DaysTo0001, y, m, d);
    return m;
}

int DateTime::Day() const {
    int y = 0, m = 0, d = 0;
    CivilFromDays(DayNumber() - DaysTo0001, y, m, d);
    return d;
}

int DateTime::DayOfYear() const {
    // Counts from 1, so January 1 is day 1 and December 31 is 365 or 366.
    return static_cast<int>(DayNumber() - DateTime(Year(), 1, 1).DayNumber()) + 1;
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    std::int64_t out = 0;
    // The builtin catches sums that do not fit 64 bits, which could otherwise wrap into the valid
    // range. A negative argument moves backwards.
    if (__builtin_add_overflow(ticks_, ticks, &out) || out < 0 || out > MaxTicks) {
        throw ArgumentOutOfRangeException(
            "The added or subtracted value results in an un-representable DateTime.");
    }
    return DateTime(out);
}

namespace {
// The scale is the ticks in one unit. AddDays(1.5) becomes 129600000 ms, then 1296000000000 ticks;
// AddSeconds(0.0004) rounds to nothing.
std::int64_t Scaled(double value, std::int64_t scale) {
    // Rounded to the millisecond, as the original's Add* methods do.
    double ms = value * static_cast<double>(scale / TimeSpan::TicksPerMillisecond);
    // The limit exceeds the whole DateTime span of about 3.16e14 ms, yet times 10000 still fits 64
    // bits. NaN needs its own test because it fails both comparisons.
    if (std::isnan(ms) || ms >= 3.2e14 || ms <= -3.2e14) {
        throw ArgumentOutOfRangeException("Value to add was out of range.");
    }
    return static_cast<std::int64_t>(std::round(ms)) * TimeSpan::TicksPerMillisecond;
}
} // namespace

DateTime DateTime::AddDays(double days) const {
    return AddTicks(Scaled(days, TimeSpan::TicksPerDay));
}
DateTime DateTime::AddHours(double hours) const {
    return AddTicks(Scaled(hours, TimeSpan::TicksPerHour));
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddTicks(Scaled(minutes, TimeSpan::TicksPerMinute));
}
DateTime DateTime::AddSeconds(double seconds) const {
    return AddTicks(Scaled(seconds, TimeSpan::TicksPerSecond));
}
DateTime DateTime::AddMilliseconds(double milliseconds) const {
    return AddTicks(Scaled(milliseconds, TimeSpan::TicksPerMillisecond));
}

DateTime DateTime::AddMonths(int months) const {
    int y = Year();
    int m = Month();
    int d = Day();
    // Months are counted from zero in 64 bits, so a large argument cannot overflow. 2024-01-31
    // plus one month gives 24289, which splits into year 2024 and month 2, and the day drops from
    // 31 to 29.
    std::int64_t total = static_cast<std::int64_t>(y) * 12 + (m - 1) + months;
    std::int64_t ny = total / 12;
    int nm = static_cast<int>(total % 12) + 1;
    // Negative totals also end here, as their quotient is 0 or less, so a negative remainder never
    // reaches DaysInMonth.
    if (ny < 1 || ny > 9999) {
        throw ArgumentOutOfRangeException(
            "The added or subtracted value results in an un-representable DateTime.");
    }
    int nd = std::min(d, DaysInMonth(static_cast<int>(ny), nm));
    // The remainder is the time of day, carried over unchanged.
    return DateTime(DateTicks(static_cast<int>(ny), nm, nd) + ticks_ % TimeSpan::TicksPerDay);
}

std::string DateTime::ToString() const {
    char buffer[40];
    // The fraction is the ticks within the second, padded to seven digits: 5 ms is 50000 ticks and
    // prints as .0050000.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", Year(), Month(), Day(),
                  Hour(), Minute(), Second(), static_cast<long long>(ticks_ % TimeSpan::TicksPerSecond));
    return buffer;
}

} // namespace sys
