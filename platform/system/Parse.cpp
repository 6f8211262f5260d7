/*
 * Turns text into integers, floating-point numbers and booleans, reporting failures by exception.
 * The integer parsers share one routine that yields a sign and a magnitude checked against limits
 * the caller chooses, and each then applies the sign in its own type. The floating parsers share
 * another that rewrites the culture's notation as plain ASCII and leaves the rounding to
 * std::from_chars. All of them trim white space first.
 */
#include "system/Parse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace sys {

namespace {

const char* const BadFormat = "Input string was not in a correct format.";

[[noreturn]] void Malformed() {
    throw FormatException(BadFormat);
}

// Consumes the token from the front of the view when it is there. An empty token never matches, so
// a culture symbol that is empty counts as absent.
bool Eat(std::string_view& text, const std::string& token) {
    if (!token.empty() && text.substr(0, token.size()) == token) {
        text.remove_prefix(token.size());
        return true;
    }
    return false;
}

// A leading sign: the culture's, or an ASCII one.
bool EatSign(std::string_view& text, const NumberFormatInfo& info) {
    // At most one sign is taken, and true means negative. In "--5" the second minus stays in the
    // text and fails the caller's digit check.
    if (Eat(text, info.NegativeSign()) || Eat(text, "-")) {
        return true;
    }
    if (!Eat(text, info.PositiveSign())) {
        Eat(text, "+");
    }
    return false;
}

bool EqualsIgnoreCase(std::string_view a, const std::string& b) {
    if (b.empty()) {
        return false;
    }
    // Both sides are compared by Unicode case folding, so culture symbols outside ASCII also match
    // regardless of case.
    icu::UnicodeString ua =
        icu::UnicodeString::fromUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())));
    icu::UnicodeString ub = icu::UnicodeString::fromUTF8(b);
    return ua.caseCompare(ub, U_FOLD_CASE_DEFAULT) == 0;
}

template <class U>
U ParseUnsignedMagnitude(std::string_view text, bool& negative, const CultureInfo& culture,
                         const char* overflow, U limitPositive, U limitNegative) {
    std::string_view s = TrimWhiteSpace(text);
    negative = EatSign(s, culture.NumberFormat());
    if (s.empty()) {
        Malformed();
    }
    // The whole text is checked before any value is built, so a long number with a stray letter is
    // reported as malformed and not as an overflow.
    for (char c : s) {
        if (c < '0' || c > '9') {
            Malformed();
        }
    }
    U value = 0;
    U limit = negative ? limitNegative : limitPositive;
    for (char c : s) {
        U digit = static_cast<U>(c - '0');
        // Tests before multiplying, so value itself cannot wrap. For the limit 2147483647, a value
        // of 214748364 accepts a next digit up to 7; with a minus sign the limit ends in 8, and 8
        // passes too.
        if (value > limit / 10 || (value == limit / 10 && digit > limit % 10)) {
            throw OverflowException(overflow);
        }
        value = value * 10 + digit;
    }
    return value;
}

template <class F> F ParseFloating(std::string_view text, const CultureInfo& culture, const char* overflow) {
    const NumberFormatInfo& info = culture.NumberFormat();
    std::string_view s = TrimWhiteSpace(text);
    // The symbols are tried before a sign is taken, since "-Infinity" has to be matched whole.
    if (EqualsIgnoreCase(s, info.NaNSymbol()) || EqualsIgnoreCase(s, "NaN")) {
        return std::numeric_limits<F>::quiet_NaN();
    }
    if (EqualsIgnoreCase(s, info.NegativeInfinitySymbol()) || EqualsIgnoreCase(s, "-Infinity")) {
        return -std::numeric_limits<F>::infinity();
    }
    if (EqualsIgnoreCase(s, info.PositiveInfinitySymbol()) || EqualsIgnoreCase(s, "Infinity")) {
        return std::numeric_limits<F>::infinity();
    }
    bool negative = EatSign(s, info);
    std::string integer;
    std::string fraction;
    bool seenDigit = false;
    while (!s.empty()) {
        if (s.front() >= '0' && s.front() <= '9') {
            integer += s.front();
            s.remove_prefix(1);
            // Group separators count only after a first digit, and their spacing is not checked:
            // with a comma, "1,2,,3" reads as 123. When the group and decimal separators are
            // equal, the symbol is read as the decimal one.
            seenDigit = true;
        } else if (seenDigit && info.NumberGroupSeparator() != info.NumberDecimalSeparator() &&
                   Eat(s, info.NumberGroupSeparator())) {
        } else {
            break;
        }
    }
    if (Eat(s, info.NumberDecimalSeparator())) {
        while (!s.empty() && s.front() >= '0' && s.front() <= '9') {
            fraction += s.front();
            s.remove_prefix(1);
        }
    }
    if (integer.empty() && fraction.empty()) {
        Malformed();
    }
    long exponent = 0;
    if (!s.empty() && (s.front() == 'e' || s.front() == 'E')) {
        s.remove_prefix(1);
        bool expNegative = EatSign(s, info);
        if (s.empty() || s.front() < '0' || s.front() > '9') {
            Malformed();
        }
        while (!s.empty() && s.front() >= '0' && s.front() <= '9') {
            // Stops growing at six digits, at most 999999, so a very long exponent cannot overflow
            // the long; the remaining digits are still consumed.
            if (exponent < 100000) {
                exponent = exponent * 10 + (s.front() - '0');
            }
            s.remove_prefix(1);
        }
        if (expNegative) {
            exponent = -exponent;
        }
    }
    if (!s.empty()) {
        Malformed();
    }
    // Missing parts become "0", so ".5" is passed on as "0.5e0". from_chars ignores the locale,
    // always expecting a point.
    std::string digits = (integer.empty() ? "0" : integer) + "." + (fraction.empty() ? "0" : fraction) + "e" +
                         std::to_string(exponent);
    F value{};
    auto res = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // This one error code covers both too large and too small, so the decimal exponent of the
    // first nonzero digit decides. "1e400" gives 400 and overflows; "0.001e-400" gives -403 and
    // becomes zero. Digits that are all zero get a large negative value, so they end as zero
    // whatever the exponent.
    if (res.ec == std::errc::result_out_of_range) {
        std::size_t first = integer.find_first_not_of('0');
        long magnitude = 0;
        if (first != std::string::npos) {
            magnitude = static_cast<long>(integer.size() - first) - 1 + exponent;
        } else {
            std::size_t k = fraction.find_first_not_of('0');
            magnitude = k == std::string::npos ? -1000000 : -static_cast<long>(k) - 1 + exponent;
        }
        if (magnitude >= 0) {
            throw OverflowException(overflow);
        }
        value = 0;
    } else if (res.ec != std::errc() || std::isinf(value)) {
        if (std::isinf(value)) {
            throw OverflowException(overflow);
        }
        Malformed();
    }
    // The sign goes on last, so "-0" and negative values that underflow give negative zero.
    return negative ? -value : value;
}

} // namespace

// Returns a view into the caller's characters, valid only as long as they are; text of white space
// alone becomes empty.
std::string_view TrimWhiteSpace(std::string_view text) {
    auto white = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && white(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && white(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::int32_t ParseInt32(std::string_view text, const CultureInfo& culture) {
    bool negative = false;
    auto m = ParseUnsignedMagnitude<std::uint64_t>(text, negative, culture,
                                                   "Value was either too large or too small for an Int32.",
                                                   2147483647ull, 2147483648ull);
    // Negated in 64 bits, because the magnitude 2147483648 of the smallest Int32 does not fit in
    // 32 signed bits.
    return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(m)) : static_cast<std::int32_t>(m);
}

std::int64_t ParseInt64(std::string_view text, const CultureInfo& culture) {
    bool negative = false;
    auto m = ParseUnsignedMagnitude<std::uint64_t>(text, negative, culture,
                                                   "Value was either too large or too small for an Int64.",
                                                   9223372036854775807ull, 9223372036854775808ull);
    // Subtracts in unsigned arithmetic, as the magnitude of the smallest Int64 has no positive
    // signed counterpart.
    return negative ? static_cast<std::int64_t>(0 - m) : static_cast<std::int64_t>(m);
}

// The negative limit of 0 lets "-0" through as 0, while "-1" throws OverflowException, not
// FormatException. ParseUInt64 does the same.
std::uint32_t ParseUInt32(std::string_view text, const CultureInfo& culture) {
    bool negative = false;
    auto m = ParseUnsignedMagnitude<std::uint64_t>(
        text, negative, culture, "Value was either too large or too small for a UInt32.", 4294967295ull, 0);
    return static_cast<std::uint32_t>(m);
}

std::uint64_t ParseUInt64(std::string_view text, const CultureInfo& culture) {
    bool negative = false;
    return ParseUnsignedMagnitude<std::uint64_t>(text, negative, culture,
                                                 "Value was either too large or too small for a UInt64.",
                                                 18446744073709551615ull, 0);
}

float ParseSingle(std::string_view text, const CultureInfo& culture) {
    return ParseFloating<float>(text, culture, "Value was either too large or too small for a Single.");
}

double ParseDouble(std::string_view text, const CultureInfo& culture) {
    return ParseFloating<double>(text, culture, "Value was either too large or too small for a Double.");
}

// Only the two words are accepted, so "1" and "0" throw.
bool ParseBoolean(std::string_view text) {
    std::string_view s = TrimWhiteSpace(text);
    if (EqualsIgnoreCase(s, "True")) {
        return true;
    }
    if (EqualsIgnoreCase(s, "False")) {
        return false;
    }
    throw FormatException("String was not recognized as a valid Boolean.");
}

} // namespace sys
