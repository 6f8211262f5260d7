/*
 * Represents a moment as UTC ticks plus a whole-minute offset, and builds, shifts, prints and
 * parses such moments. Construction from a clock time goes through OffsetMinutes and UtcTicksOf,
 * which enforce the offset and range limits, while comparison and Unix conversion work on the UTC
 * ticks alone. The current time comes from a replaceable clock held behind a mutex and shared by
 * the whole process. Local-time methods ask the C library for the zone's offset at a given
 * instant, and the day-boundary methods search for an instant whose offset agrees with the wanted
 * clock time.
 */
#include "system/DateTimeOffset.h"

#include "system/Exceptions.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <time.h>

namespace sys {

namespace {

constexpr std::int64_t MaxOffsetMinutes = 14 * 60;

struct ClockState {
    std::mutex mutex;
    DateTimeOffset::Clock clock;
};

// The function-local static is built on first use, with initialization that is thread-safe by the
// language, so code running during static initialization can already use the clock.
ClockState& TheClock() {
    static ClockState state;
    return state;
}

std::int16_t OffsetMinutes(TimeSpan offset) {
    // The remainder is tested before dividing, because division would silently drop the seconds;
    // 90 seconds is refused rather than becoming 1 minute.
    if (offset.Ticks() % TimeSpan::TicksPerMinute != 0) {
        throw ArgumentException("Offset must be specified in whole minutes. (Parameter 'offset')");
    }
    std::int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    if (minutes < -MaxOffsetMinutes || minutes > MaxOffsetMinutes) {
        throw ArgumentOutOfRangeException(
            "Offset must be within plus or minus 14 hours. (Parameter 'offset')");
    }
    // The range check above bounds the value to -840 to 840, so the narrowing loses nothing.
    return static_cast<std::int16_t>(minutes);
}

// Subtracts the offset to get from clock time to UTC: 22:00 at +02:00 becomes 20:00 UTC. A clock
// time near either end of the calendar can be valid itself and still be refused here once the
// offset is applied.
std::int64_t UtcTicksOf(std::int64_t clockTicks, std::int16_t offsetMinutes) {
    std::int64_t utc = clockTicks - static_cast<std::int64_t>(offsetMinutes) * TimeSpan::TicksPerMinute;
    if (utc < 0 || utc > DateTime::MaxTicks) {
        throw ArgumentOutOfRangeException(
            "The UTC time represented when the offset is applied must be between "
            "year 0 and 10,000. (Parameter 'offset')");
    }
    return utc;
}

// C++ division truncates toward zero, so 1 is taken off when there is a remainder and the signs
// differ. One tick before the epoch thus gives second -1, not 0. The divisor must not be zero.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

std::int64_t LocalOffsetSeconds(std::int64_t utcSeconds) {
    tzset(); // localtime_r alone does not see a changed TZ
    time_t t = static_cast<time_t>(utcSeconds);
    struct tm local {};
    // A failed conversion counts as offset 0, so the caller then treats local time as UTC.
    if (localtime_r(&t, &local) == nullptr) {
        return 0;
    }
    return local.tm_gmtoff;
}

// Writes exactly two digits, so v must lie in 0 to 99.
void Append2(std::string& out, int v) {
    out += static_cast<char>('0' + v / 10);
    out += static_cast<char>('0' + v % 10);
}

std::string OffsetText(std::int16_t minutes) {
    std::string out = minutes < 0 ? "-" : "+";
    // The sign is written first and the magnitude split afterwards, since -90 / 60 and -90 % 60
    // would both be negative. -90 gives "-01:30", and 0 gives "+00:00".
    int m = minutes < 0 ? -minutes : minutes;
    Append2(out, m / 60);
    out += ':';
    Append2(out, m % 60);
    return out;
}

// Being noreturn, it lets the parser end a branch with this call and no return value.
[[noreturn]] void BadDate() {
    throw FormatException("String was not recognized as a valid DateTime.");
}

} // namespace

DateTimeOffset::DateTimeOffset(DateTime clock, TimeSpan offset) : offsetMinutes_(OffsetMinutes(offset)) {
    // Set in the body, not in the initializer list: utcTicks_ is declared before offsetMinutes_,
    // so a list entry would run first and read the offset before it was set.
    utcTicks_ = UtcTicksOf(clock.Ticks(), offsetMinutes_);
}

DateTimeOffset::DateTimeOffset(int year, int month, int day, int hour, int minute, int second,
                               TimeSpan offset)
    : DateTimeOffset(DateTime(year, month, day, hour, minute, second), offset) {}

DateTimeOffset::DateTimeOffset(int year, int month, int day, int hour, int minute, int second,
                               int millisecond, TimeSpan offset)
    : DateTimeOffset(DateTime(year, month, day, hour, minute, second, millisecond), offset) {}

DateTimeOffset DateTimeOffset::MaxValue() {
    return DateTimeOffset(DateTime::MaxValue(), TimeSpan::Zero());
}

DateTimeOffset DateTimeOffset::FromUtcTicks(std::int64_t utcTicks) {
    return DateTimeOffset(DateTime(utcTicks), TimeSpan::Zero());
}

DateTimeOffset DateTimeOffset::SystemUtcNow() {
    struct timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    // A tick is 100 nanoseconds, hence the division: 123456789 ns adds 1234567 ticks. The seconds
    // are widened before they are multiplied.
    return FromUtcTicks(DateTime::UnixEpochTicks +
                        static_cast<std::int64_t>(now.tv_sec) * TimeSpan::TicksPerSecond + now.tv_nsec / 100);
}

DateTimeOffset DateTimeOffset::UtcNow() {
    Clock clock;
    {
        auto& state = TheClock();
        std::lock_guard lock(state.mutex);
        // The clock is copied under the lock and called after its release. The mutex is not
        // recursive, so a clock that called SetClock while it was held would deadlock.
        clock = state.clock;
    }
    // An installed clock may answer at some other offset, so its result is brought to offset 0.
    // Such a clock must not call UtcNow, which would call it again; SystemUtcNow does not consult
    // the installed clock.
    return clock ? clock().ToUniversalTime() : SystemUtcNow();
}

DateTimeOffset DateTimeOffset::Now() {
    return UtcNow().ToLocalTime();
}

void DateTimeOffset::SetClock(Clock clock) {
    auto& state = TheClock();
    std::lock_guard lock(state.mutex);
    state.clock = std::move(clock);
}

DateTimeOffset DateTimeOffset::FromUnixTimeSeconds(std::int64_t seconds) {
    // Checked before the multiplication so that it cannot overflow: the largest accepted value
    // gives about 2.5e18 ticks, well inside 64 bits.
    if (seconds < -62135596800 || seconds > 253402300799) {
        throw ArgumentOutOfRangeException(
            "Valid values are between -62135596800 and 253402300799, inclusive. "
            "(Parameter 'seconds')");
    }
    return FromUtcTicks(DateTime::UnixEpochTicks + seconds * TimeSpan::TicksPerSecond);
}

DateTimeOffset DateTimeOffset::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
    if (milliseconds < -62135596800000 || milliseconds > 253402300799999) {
        throw ArgumentOutOfRangeException("Valid values are between -62135596800000 and 253402300799999, "
                                          "inclusive. (Parameter 'milliseconds')");
    }
    return FromUtcTicks(DateTime::UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond);
}

std::int64_t DateTimeOffset::ToUnixTimeSeconds() const {
    // Flooring keeps moments before the epoch in the second that contains them: half a second
    // before it is -1.
    return FloorDiv(utcTicks_ - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond);
}

std::int64_t DateTimeOffset::ToUnixTimeMilliseconds() const {
    return FloorDiv(utcTicks_ - DateTime::UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

// Keeps the instant and replaces the offset, so the result compares equal to this object although
// its clock time may differ.
DateTimeOffset DateTimeOffset::ToOffset(TimeSpan offset) const {
    DateTimeOffset out;
    out.offsetMinutes_ = OffsetMinutes(offset);
    out.utcTicks_ = utcTicks_;
    // The clock time must stay representable.
    DateTime check(out.Ticks());
    (void)check;
    return out;
}

DateTimeOffset DateTimeOffset::ToLocalTime() const {
    // The offset is looked up for this instant, not for today, so a summer moment gets the summer
    // offset even when converted in winter.
    return ToOffset(LocalOffsetAt(utcTicks_));
}

DateTimeOffset DateTimeOffset::Add(TimeSpan span) const {
    // The constructor applies the unchanged offset again, so the new UTC instant is range-checked
    // as well.
    return DateTimeOffset(ClockDateTime().Add(span), Offset());
}

DateTimeOffset DateTimeOffset::AddDays(double days) const {
    return DateTimeOffset(ClockDateTime().AddDays(days), Offset());
}
DateTimeOffset DateTimeOffset::AddHours(double hours) const {
    return DateTimeOffset(ClockDateTime().AddHours(hours), Offset());
}
DateTimeOffset DateTimeOffset::AddMinutes(double minutes) const {
    return DateTimeOffset(ClockDateTime().AddMinutes(minutes), Offset());
}
DateTimeOffset DateTimeOffset::AddSeconds(double seconds) const {
    return DateTimeOffset(ClockDateTime().AddSeconds(seconds), Offset());
}
DateTimeOffset DateTimeOffset::AddMilliseconds(double milliseconds) const {
    return DateTimeOffset(ClockDateTime().AddMilliseconds(milliseconds), Offset());
}
DateTimeOffset DateTimeOffset::AddMonths(int months) const {
    // Months are counted from the date at this moment's own offset, which can be a different day,
    // or even month, from the UTC date.
    return DateTimeOffset(ClockDateTime().AddMonths(months), Offset());
}

std::string DateTimeOffset::ToString() const {
    return ToString("");
}

std::string DateTimeOffset::ToString(std::string_view format) const {
    DateTime clock = ClockDateTime();
    std::string out;
    // Reads clock by reference, so reassigning clock changes what a later call writes.
    auto date = [&](char sep) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%04d", clock.Year());
        out += buffer;
        out += sep;
        Append2(out, clock.Month());
        out += sep;
        Append2(out, clock.Day());
    };
    auto time = [&](const DateTime& t) {
        Append2(out, t.Hour());
        out += ':';
        Append2(out, t.Minute());
        out += ':';
        Append2(out, t.Second());
    };
    if (format == "o" || format == "O") {
        date('-');
        out += 'T';
        time(clock);
        char buffer[16];
        // Seven digits match the ticks in a second, and the leading zeros matter: 500000 ticks is
        // ".0500000".
        std::snprintf(buffer, sizeof buffer, ".%07lld",
                      static_cast<long long>(clock.Ticks() % TimeSpan::TicksPerSecond));
        out += buffer;
        out += OffsetText(offsetMinutes_);
        return out;
    }
    if (format == "s") {
        date('-');
        out += 'T';
        time(clock);
        return out;
    }
    if (format == "u") {
        // Must come before date() and time(), so that both write the UTC value the closing 'Z'
        // promises.
        clock = UtcDateTime();
        date('-');
        out += ' ';
        time(clock);
        out += 'Z';
        return out;
    }
    if (format.empty()) {
        Append2(out, clock.Month());
        out += '/';
        Append2(out, clock.Day());
        out += '/';
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%04d", clock.Year());
        out += buffer;
        out += ' ';
        time(clock);
        out += ' ';
        out += OffsetText(offsetMinutes_);
        return out;
    }
    throw FormatException("Input string was not in a correct format.");
}

std::optional<DateTimeOffset> DateTimeOffset::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const FormatException&) {
        // FormatException and ArgumentException are siblings, so both need a handler; exceptions
        // of other kinds pass through to the caller.
        return std::nullopt;
    } catch (const ArgumentException&) {
        return std::nullopt;
    }
}

DateTimeOffset DateTimeOffset::Parse(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    std::size_t i = 0;
    // Consumes exactly the given count of digits and advances the shared index i, so "2023-5-01"
    // fails at the month.
    auto number = [&](int digits) {
        int v = 0;
        for (int k = 0; k < digits; ++k) {
            if (i >= text.size() || text[i] < '0' || text[i] > '9') {
                BadDate();
            }
            v = v * 10 + (text[i++] - '0');
        }
        return v;
    };
    auto expect = [&](char c) {
        if (i >= text.size() || text[i] != c) {
            BadDate();
        }
        ++i;
    };
    int year = number(4);
    expect('-');
    int month = number(2);
    expect('-');
    int day = number(2);
    if (i >= text.size() || (text[i] != 'T' && text[i] != ' ')) {
        BadDate();
    }
    ++i;
    int hour = number(2);
    expect(':');
    int minute = number(2);
    expect(':');
    int second = number(2);
    std::int64_t fraction = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        int digits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            // Digits past the seventh are consumed but dropped, not rounded: ".123456789" gives
            // 1234567 ticks.
            if (digits < 7) {
                fraction = fraction * 10 + (text[i] - '0');
            }
            ++digits;
            ++i;
        }
        if (digits == 0) {
            BadDate();
        }
        // Pads short fractions to tick precision, so ".5" becomes 5000000.
        for (; digits < 7; ++digits) {
            fraction *= 10;
        }
    }
    int offset = 0;
    if (i < text.size()) {
        if (text[i] == 'Z' || text[i] == 'z') {
            ++i;
        } else if (text[i] == '+' || text[i] == '-') {
            int sign = text[i++] == '-' ? -1 : 1;
            int oh = number(2);
            expect(':');
            int om = number(2);
            // The sign covers hours and minutes together: "-05:30" is -330, not -270.
            offset = sign * (oh * 60 + om);
        } else {
            BadDate();
        }
    }
    // Whatever follows the zone is an error; surrounding blanks were trimmed at the start.
    if (i != text.size()) {
        BadDate();
    }
    // Well-formed text can still hold impossible values, such as an offset of +15:00. Those
    // argument errors become the same FormatException that bad syntax gives.
    try {
        DateTime clock = DateTime(year, month, day, hour, minute, second).AddTicks(fraction);
        return DateTimeOffset(clock, TimeSpan(static_cast<std::int64_t>(offset) * TimeSpan::TicksPerMinute));
    } catch (const ArgumentException&) {
        BadDate();
    }
}

TimeSpan DateTimeOffset::LocalOffsetAt(std::int64_t utcTicks) {
    std::int64_t seconds = FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond);
    // Zone offsets can include seconds, while OffsetMinutes accepts whole minutes only, so the
    // rest is cut off toward zero: 1172 seconds becomes 19 minutes. The clamp below likewise keeps
    // ToOffset from throwing on the offset.
    std::int64_t offset = LocalOffsetSeconds(seconds) / 60;
    if (offset > MaxOffsetMinutes) {
        offset = MaxOffsetMinutes;
    } else if (offset < -MaxOffsetMinutes) {
        offset = -MaxOffsetMinutes;
    }
    return TimeSpan(offset * TimeSpan::TicksPerMinute);
}

DateTimeOffset DateTimeOffset::StartOfLocalDay(DateTime date) {
    const std::int64_t clock = date.Date().Ticks();
    auto offsetAt = [](std::int64_t utc) { return LocalOffsetAt(utc).Ticks(); };
    // Offsets in force around the date (a day either side) are the only candidates.
    std::int64_t before = offsetAt(clock - TimeSpan::TicksPerDay);
    std::int64_t after = offsetAt(clock + TimeSpan::TicksPerDay);
    std::optional<std::int64_t> best;
    for (std::int64_t offset : {before, after}) {
        std::int64_t utc = clock - offset;
        // A candidate counts only if the zone really uses that offset at the resulting instant.
        // When both pass, midnight occurs twice and the smaller UTC value is the first occurrence.
        if (offsetAt(utc) == offset && (!best || utc < *best)) {
            best = utc;
        }
    }
    if (!best) {
        // Midnight falls in a gap: the day begins where the clock jumps past it.
        std::int64_t low = clock - std::max(before, after);
        std::int64_t high = clock - std::min(before, after);
        // Halves the range, moving high only to points where the local clock has reached the date,
        // until at most a second remains. Say the offset goes from -3 to -2 hours at midnight: the
        // search runs from 02:00 to 03:00 UTC, high stays at 03:00, and the day starts at 01:00
        // local time.
        while (high - low > TimeSpan::TicksPerSecond) {
            std::int64_t mid = low + (high - low) / 2;
            if (mid + offsetAt(mid) >= clock) {
                high = mid;
            } else {
                low = mid;
            }
        }
        best = high;
    }
    return FromUtcTicks(*best).ToLocalTime();
}

DateTimeOffset DateTimeOffset::NextLocalMidnight(const DateTimeOffset& instant) {
    DateTime localDate = instant.ToLocalTime().Date();
    // Steps the calendar date, not the instant, so days of 23 or 25 hours come out right. An
    // instant exactly at midnight yields the following midnight.
    return StartOfLocalDay(localDate.AddDays(1));
}

DateTimeOffset DateTimeOffset::NextUtcMidnight(const DateTimeOffset& instant) {
    return DateTimeOffset(instant.UtcDateTime().Date().AddDays(1), TimeSpan::Zero());
}

} // namespace sys
