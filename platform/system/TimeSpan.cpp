/*
 * Builds durations from whole parts or floating-point units, does arithmetic on them and writes
 * them as text. Construction and arithmetic end in one signed 64-bit tick count, and sums that do
 * not fit it throw instead of wrapping. For text, Split breaks the count into a sign flag and
 * unsigned parts; ToString then writes a standard form itself or hands the parts to Custom, which
 * reads the format from left to right.
 */
#include "system/TimeSpan.h"

#include "system/CultureInfo.h"
#include "system/Exceptions.h"
#include "system/Int128.h"

#include <cmath>

namespace sys {

namespace {

const char* const Overflow = "TimeSpan overflowed because the duration is too long.";
const char* const BadFormat = "Input string was not in a correct format.";

std::int64_t ToTicks(double value, double scale) {
    if (std::isnan(value)) {
        throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    }
    // std::round takes halves away from zero. FromSeconds(1.5) gives 1.5 * 10000000 = 15000000
    // ticks.
    double ticks = std::round(value * scale);
    // The range is tested before the cast, which is undefined for a value that does not fit.
    // INT64_MAX has no exact double and the literal becomes 2^63, so the upper test must be >=;
    // -2^63 is exact and allowed, so the lower one is <.
    if (ticks >= 9223372036854775807.0 || ticks < -9223372036854775808.0) {
        throw OverflowException(Overflow);
    }
    return static_cast<std::int64_t>(ticks);
}

// Parts may be negative or beyond their usual range, since just the total counts: 1 hour and -30
// minutes sum to 1800 seconds, or 18000000000 ticks.
std::int64_t FromParts(std::int64_t days, std::int64_t hours, std::int64_t minutes, std::int64_t seconds,
                       std::int64_t milliseconds) {
    // Summed in milliseconds first, as the original does, so the range check is exact.
    Int128 ms =
        (static_cast<Int128>(days) * 86400 + hours * 3600 + minutes * 60 + seconds) * 1000 + milliseconds;
    // The product can pass 64 bits, as with INT32_MAX days, so it is formed in 128 bits and
    // compared before narrowing.
    Int128 ticks = ms * TimeSpan::TicksPerMillisecond;
    if (ticks > INT64_MAX || ticks < INT64_MIN) {
        throw ArgumentOutOfRangeException(Overflow);
    }
    return static_cast<std::int64_t>(ticks);
}

// Pads with zeros but does not cut: 7 with two digits gives "07", and 123 stays "123".
void AppendPadded(std::string& out, std::uint64_t value, int minDigits) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) {
        out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
    }
    out += digits;
}

// The parts are magnitudes with the sign kept apart, so that a negative span prints one minus at
// most and no negative components.
struct Parts {
    bool negative = false;
    std::uint64_t days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    std::uint64_t fraction = 0; // ticks within the second
};

Parts Split(std::int64_t ticks) {
    Parts p;
    p.negative = ticks < 0;
    // Negating in unsigned arithmetic also works for INT64_MIN, whose magnitude 2^63 does not fit
    // a signed 64-bit integer.
    std::uint64_t mag =
        p.negative ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    p.days = mag / TimeSpan::TicksPerDay;
    std::uint64_t rest = mag % TimeSpan::TicksPerDay;
    // For 36615000000 ticks the hours are 1, the minutes 61 % 60 = 1, the seconds 3661 % 60 = 1
    // and the fraction 5000000, which is half a second.
    p.hours = static_cast<int>(rest / TimeSpan::TicksPerHour);
    p.minutes = static_cast<int>(rest / TimeSpan::TicksPerMinute % 60);
    p.seconds = static_cast<int>(rest / TimeSpan::TicksPerSecond % 60);
    p.fraction = rest % TimeSpan::TicksPerSecond;
    return p;
}

// pos must lie inside the format. The count is then at least 1, which keeps the loop in Custom
// moving forward.
int RepeatCount(std::string_view format, std::size_t pos) {
    char c = format[pos];
    std::size_t end = pos;
    while (end < format.size() && format[end] == c) {
        ++end;
    }
    return static_cast<int>(end - pos);
}

// Writes no sign, so a span and its negation give the same text. Characters without a case below
// are errors, so separators must be escaped or quoted: in hh\:mm the backslash case writes the
// colon.
std::string Custom(const Parts& p, std::string_view format) {
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        int n = 1;
        switch (c) {
        case 'h':
        case 'm':
        case 's': {
            n = RepeatCount(format, i);
            if (n > 2) {
                throw FormatException(BadFormat);
            }
            int v = c == 'h' ? p.hours : c == 'm' ? p.minutes : p.seconds;
            AppendPadded(out, static_cast<std::uint64_t>(v), n);
            break;
        }
        case 'd':
            n = RepeatCount(format, i);
            // Eight digits cover the largest possible day count, 10675199.
            if (n > 8) {
                throw FormatException(BadFormat);
            }
            AppendPadded(out, p.days, n);
            break;
        case 'f':
        case 'F': {
            n = RepeatCount(format, i);
            if (n > 7) {
                throw FormatException(BadFormat);
            }
            // The fraction is seven digits of ticks, and dividing drops the low ones without
            // rounding: 1234567 under "fff" becomes 123. Padding restores leading zeros, so 50000
            // gives "005".
            std::uint64_t v = p.fraction;
            for (int k = n; k < 7; ++k) {
                v /= 10;
            }
            std::string digits;
            AppendPadded(digits, v, n);
            // 'F' drops trailing zeros, so 5000000 under "FFF" gives "5" and a zero fraction gives
            // nothing.
            if (c == 'F') {
                while (!digits.empty() && digits.back() == '0') {
                    digits.pop_back();
                }
            }
            out += digits;
            break;
        }
        case '\'':
        case '"': {
            std::size_t close = format.find(c, i + 1);
            if (close == std::string_view::npos) {
                throw FormatException(BadFormat);
            }
            // Text up to the next quote of the same kind is copied as it is, backslashes included.
            // n counts both quotes: for 'at' two characters are copied and four are skipped.
            out.append(format.substr(i + 1, close - i - 1));
            n = static_cast<int>(close - i + 1);
            break;
        }
        case '%':
            // "%d" makes a lone specifier a custom format; "%%" or a trailing '%' is malformed.
            if (i + 1 >= format.size() || format[i + 1] == '%') {
                throw FormatException(BadFormat);
            }
            // n stays 1, so just the percent sign is skipped and the next round handles the
            // specifier after it.
            break;
        case '\\':
            if (i + 1 >= format.size()) {
                throw FormatException(BadFormat);
            }
            out += format[i + 1];
            n = 2;
            break;
        default:
            throw FormatException(BadFormat);
        }
        i += static_cast<std::size_t>(n);
    }
    return out;
}

} // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : ticks_(FromParts(0, hours, minutes, seconds, 0)) {}
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks_(FromParts(days, hours, minutes, seconds, milliseconds)) {}

TimeSpan TimeSpan::FromMilliseconds(double value) {
    return TimeSpan(ToTicks(value, TicksPerMillisecond));
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return TimeSpan(ToTicks(value, TicksPerSecond));
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return TimeSpan(ToTicks(value, TicksPerMinute));
}
TimeSpan TimeSpan::FromHours(double value) {
    return TimeSpan(ToTicks(value, TicksPerHour));
}
TimeSpan TimeSpan::FromDays(double value) {
    return TimeSpan(ToTicks(value, TicksPerDay));
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    std::int64_t out = 0;
    // Signed overflow is undefined in C++, so the builtin reports it instead of a test on the
    // finished sum.
    if (__builtin_add_overflow(ticks_, other.ticks_, &out)) {
        throw OverflowException(Overflow);
    }
    return TimeSpan(out);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    std::int64_t out = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &out)) {
        throw OverflowException(Overflow);
    }
    return TimeSpan(out);
}

TimeSpan TimeSpan::Negate() const {
    // INT64_MIN has no positive counterpart in 64 bits, so it must be refused before the minus is
    // applied.
    if (ticks_ == INT64_MIN) {
        throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    }
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Duration() const {
    if (ticks_ == INT64_MIN) {
        throw OverflowException("The duration cannot be returned for TimeSpan.MinValue because the absolute "
                                "value of TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    }
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::Multiply(double factor) const {
    // ToTicks tests its first argument for NaN, and the factor is passed as the second, so it is
    // checked here.
    if (std::isnan(factor)) {
        throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    }
    // Ticks beyond 2^53 in magnitude may lose their lowest digits in the conversion to double,
    // even with a factor of 1.
    return TimeSpan(ToTicks(static_cast<double>(ticks_), factor));
}

TimeSpan TimeSpan::Divide(double divisor) const {
    if (std::isnan(divisor)) {
        throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    }
    // Dividing first lets ToTicks judge the quotient: nonzero ticks over zero give infinity and an
    // OverflowException, while zero over zero gives NaN and an ArgumentException.
    return TimeSpan(ToTicks(static_cast<double>(ticks_) / divisor, 1.0));
}

// A plain ratio of tick counts. A zero divisor does not throw here but gives an infinity, or NaN
// when both are zero.
double TimeSpan::Divide(TimeSpan divisor) const {
    return static_cast<double>(ticks_) / static_cast<double>(divisor.ticks_);
}

std::string TimeSpan::ToString() const {
    return ToString("c", CultureInfo::InvariantCulture());
}

std::string TimeSpan::ToString(std::string_view format) const {
    return ToString(format, CultureInfo::CurrentCulture());
}

// One hour, two minutes and 3.5 seconds give "01:02:03.5000000" for "c". With a point as the
// culture's separator, "g" gives "1:02:03.5" and "G" gives "0:01:02:03.5000000".
std::string TimeSpan::ToString(std::string_view format, const CultureInfo& culture) const {
    Parts p = Split(ticks_);
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        std::string out = p.negative ? "-" : "";
        if (p.days != 0) {
            out += std::to_string(p.days) + ".";
        }
        AppendPadded(out, static_cast<std::uint64_t>(p.hours), 2);
        out += ':';
        AppendPadded(out, static_cast<std::uint64_t>(p.minutes), 2);
        out += ':';
        AppendPadded(out, static_cast<std::uint64_t>(p.seconds), 2);
        if (p.fraction != 0) {
            out += '.';
            AppendPadded(out, p.fraction, 7);
        }
        return out;
    }
    if (format == "g" || format == "G") {
        bool full = format == "G";
        std::string out = p.negative ? culture.NumberFormat().NegativeSign() : "";
        if (full || p.days != 0) {
            out += std::to_string(p.days) + ":";
        }
        AppendPadded(out, static_cast<std::uint64_t>(p.hours), full ? 2 : 1);
        out += ':';
        AppendPadded(out, static_cast<std::uint64_t>(p.minutes), 2);
        out += ':';
        AppendPadded(out, static_cast<std::uint64_t>(p.seconds), 2);
        std::string fraction;
        AppendPadded(fraction, p.fraction, 7);
        // For "g" a zero fraction is trimmed to an empty string, and the test below then leaves
        // out the separator too. "G" keeps its seven digits.
        if (!full) {
            while (!fraction.empty() && fraction.back() == '0') {
                fraction.pop_back();
            }
        }
        if (!fraction.empty()) {
            out += culture.NumberFormat().NumberDecimalSeparator() + fraction;
        }
        return out;
    }
    // A single letter other than the standard ones is refused, so a lone custom specifier has to
    // be written with a percent sign, as in "%h".
    if (format.size() == 1) {
        throw FormatException(BadFormat);
    }
    return Custom(p, format);
}

} // namespace sys
