// Numbers as text in the original runtime's formats. The file's sections, in order:
//   the decimal digits of a value   Number, TrimZeros, SplitScientific, Shortest (round-trip
//                                   digits), Significant (exact digits to a precision), RoundNumber
//   format specifiers               Specifier, ParseSpecifier
//   the standard formats' pieces    Digit, IsGroupBoundary, AppendFixed (F, N), AppendScientific
//                                   (E), AppendGeneral (G), AppendPercent (P)
//   custom formats ("#,##0.00;-0")  FindSection (the ';' sections), AtEnd, Custom
//   dispatch                        Standard, FormatFloating, ToString(float/double),
//                                   detail::FormatInteger
#include "system/NumberFormatting.h"

#include "system/Exceptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace sys {

namespace {

const char* const BadSpecifier = "Format specifier was invalid.";

// value = 0.d1d2d3... x 10^scale; no trailing zeros in digits; no digits means zero.
struct Number {
    bool negative = false;
    // 123.45 is "12345" with scale 3, and 0.00123 is "123" with scale -2. The first digit must not
    // be 0, because the code takes the scale as the number of integer digits.
    std::string digits;
    int scale = 0;
};

// Cutting at the back leaves the scale right, since digits count from the front: "1200" with scale
// 4 becomes "12" with scale 4, still 1200. Zero gets one form, no digits and scale 0, which the
// formatters test for with digits.empty().
void TrimZeros(Number& n) {
    while (!n.digits.empty() && n.digits.back() == '0') {
        n.digits.pop_back();
    }
    if (n.digits.empty()) {
        n.scale = 0;
    }
}

// Splits "d.ddddde[+-]xx" from to_chars into its digits, copied to `digits` (room for the text's
// length), and its exponent; returns the digit count. Fixed buffers keep formatting off the heap.
std::size_t SplitScientific(std::string_view text, char* digits, int& exponent) {
    // The text must contain an 'e', as scientific to_chars output does for a finite value; the
    // loop below uses its position as its bound.
    std::size_t e = text.find('e');
    std::size_t count = 0;
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') {
            digits[count++] = text[i];
        }
    }
    std::string_view exp = text.substr(e + 1);
    // from_chars accepts a minus sign but not a plus sign, so "+02" would fail to parse and leave
    // the exponent at 0.
    if (!exp.empty() && exp[0] == '+') {
        exp.remove_prefix(1);
    }
    exponent = 0;
    std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    return count;
}

Number Shortest(double magnitude, bool negative, bool single) {
    char buffer[64];
    // The float overload matters: 0.1f needs just the digit 1 to round-trip as a float, but many
    // more once widened to double.
    std::to_chars_result res =
        single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(magnitude),
                               std::chars_format::scientific)
               : std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    char digits[sizeof buffer];
    int exponent = 0;
    std::size_t count = SplitScientific(std::string_view(buffer, res.ptr), digits, exponent);
    // to_chars puts the point after the first digit and Number puts it before, hence the added 1:
    // "1.2345e+02" gives "12345" with scale 3.
    Number n{negative, std::string(digits, count), exponent + 1};
    TrimZeros(n);
    return n;
}

// The value's exact decimal digits rounded half away from zero to `precision` (at most 17)
// significant digits.
Number Significant(double magnitude, bool negative, int precision) {
    constexpr int Guard = 24;
    char buffer[1100];
    // Asks for 24 digits beyond the kept ones, so that the rounding done by to_chars falls far
    // behind the digit that decides here. At most 17 + 24 = 41 digits come back, which fit
    // `mantissa`.
    auto res = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                             precision - 1 + Guard);
    char mantissa[64];
    int exponent = 0;
    std::size_t count = SplitScientific(std::string_view(buffer, res.ptr), mantissa, exponent);
    auto kept = static_cast<std::size_t>(precision);
    std::string_view tail(mantissa + kept, count - kept);
    bool up = tail[0] > '5' || (tail[0] == '5' && tail.find_first_not_of('0', 1) != std::string_view::npos);
    // A 5 followed by zeros may be a true tie, or a value just below one that to_chars rounded up.
    // The exact digits settle it: for 2.5 kept to one digit the next digit is '5', so the result
    // is 3, whereas 2.4999... shows '4' there and stays 2.
    if (tail[0] == '5' && !up) {
        // Possibly an exact tie: read every digit of the value (a double has at most 767). The
        // digit after the kept ones follows the leading digit and the point.
        auto exact =
            std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 800);
        up = exact.ptr - buffer > precision + 1 && buffer[kept + 1] >= '5';
    }
    Number n;
    n.negative = negative;
    n.digits.assign(mantissa, kept);
    n.scale = exponent + 1;
    if (up) {
        int i = precision - 1;
        while (i >= 0 && n.digits[static_cast<std::size_t>(i)] == '9') {
            n.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        // All kept digits were nines. 9.99 kept to two digits turns "99" into "00", then "100",
        // then "10", and the scale grows from 1 to 2, giving 10.
        if (i < 0) {
            n.digits.insert(0, "1");
            n.digits.pop_back();
            ++n.scale;
        } else {
            ++n.digits[static_cast<std::size_t>(i)];
        }
    }
    TrimZeros(n);
    return n;
}

// Keeps `pos` digits, rounding half away from zero; a result of zero loses its sign.
void RoundNumber(Number& n, int pos) {
    // The cut lies to the left of the first digit's place, so the value is below a tenth of the
    // last kept unit and becomes zero.
    if (pos < 0) {
        n.digits.clear();
    } else if (static_cast<std::size_t>(pos) < n.digits.size()) {
        bool up = n.digits[static_cast<std::size_t>(pos)] >= '5';
        n.digits.resize(static_cast<std::size_t>(pos));
        if (up) {
            // Nines that would carry are dropped instead of being set to 0, as trailing zeros are
            // not stored: "1999" cut to 3 digits becomes "2" with the same scale. With `pos` 0 a
            // first digit of 5 or more gives "1" one place higher, so 0.6 becomes 1.
            int i = pos - 1;
            while (i >= 0 && n.digits[static_cast<std::size_t>(i)] == '9') {
                --i;
            }
            if (i < 0) {
                n.digits = "1";
                ++n.scale;
            } else {
                n.digits.resize(static_cast<std::size_t>(i) + 1);
                ++n.digits[static_cast<std::size_t>(i)];
            }
        }
    }
    TrimZeros(n);
    if (n.digits.empty()) {
        n.negative = false;
    }
}

struct Specifier {
    char kind = 0; // 0: custom
    int precision = -1;
};

// Splits a letter and its digits: "F2" gives 'F' and 2, and a lone letter gives precision -1. Text
// of any other shape, such as "0.00" or "F2x", comes back with kind 0 and is treated as a custom
// format. An unknown single letter keeps its kind, so the formatters reject it later.
Specifier ParseSpecifier(std::string_view format) {
    if (format.empty()) {
        return {'G', -1};
    }
    char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) {
        return {};
    }
    if (format.size() == 1) {
        return {c, -1};
    }
    // Nine digits at most reach the loop, so `precision` cannot overflow an int.
    if (format.size() > 10) {
        return {};
    }
    int precision = 0;
    for (std::size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') {
            return {};
        }
        precision = precision * 10 + (format[i] - '0');
    }
    if (precision > 999) {
        throw FormatException(BadSpecifier);
    }
    return {c, precision};
}

// Past the stored digits it yields '0' without moving `at`. That restores trimmed zeros, and `at`
// never exceeds the digit count, which AppendGeneral needs when it appends the rest of the string.
char Digit(const Number& n, std::size_t& at) {
    return at < n.digits.size() ? n.digits[at++] : '0';
}

// The sign comes before the padding: 5 with three digits and a positive sign gives "E+005". A
// negative exponent shows its sign whatever `positiveSign` says.
void AppendExponent(std::string& out, const NumberFormatInfo& info, int value, char expChar, int minDigits,
                    bool positiveSign) {
    out += expChar;
    if (value < 0) {
        out += info.NegativeSign();
        value = -value;
    } else if (positiveSign) {
        out += info.PositiveSign();
    }
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) {
        out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
    }
    out += digits;
}

// Whether a group separator goes before the last `remaining` (at least 1) integer digits: the group
// sizes count from the decimal point leftwards, the last one repeating unless it is 0.
bool IsGroupBoundary(const std::vector<int>& sizes, std::size_t remaining) {
    std::size_t total = 0;
    for (int size : sizes) {
        if (size == 0) {
            return false;
        }
        total += static_cast<std::size_t>(size);
        if (total >= remaining) {
            return total == remaining;
        }
    }
    // Reached with `remaining` above `total` and a last size other than 0, so neither the
    // subtraction nor the modulo can go wrong; `sizes` must not be empty. With sizes 3 and 2, 7
    // remaining digits give (7 - 5) % 2 = 0, a boundary.
    return (remaining - total) % static_cast<std::size_t>(sizes.back()) == 0;
}

// Writes an already rounded number without its sign; the caller adds that. Rounding has to come
// first because digits beyond `decimals` are simply not written.
void AppendFixed(std::string& out, const Number& n, int decimals, bool grouped,
                 const NumberFormatInfo& info) {
    std::size_t at = 0;
    if (n.scale > 0) {
        const auto& sizes = info.NumberGroupSizes();
        grouped = grouped && !sizes.empty() && !info.NumberGroupSeparator().empty();
        for (int i = n.scale - 1; i >= 0; --i) {
            out += Digit(n, at);
            // `i` is the count of integer digits still to come: in 1234567 the separator follows
            // the 1 with 6 left and the 4 with 3 left.
            if (grouped && i > 0 && IsGroupBoundary(sizes, static_cast<std::size_t>(i))) {
                out += info.NumberGroupSeparator();
            }
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += info.NumberDecimalSeparator();
        int pos = n.scale;
        for (int i = 0; i < decimals; ++i) {
            // A negative scale means zeros between the point and the first digit. 0.0012 has
            // digits "12" and scale -2, so two zeros are written before them.
            if (pos < 0) {
                out += '0';
                ++pos;
            } else {
                out += Digit(n, at);
            }
        }
    }
}

// `digits` includes the one before the point. 1234.5 rounded to 3 digits is "123" with scale 4,
// which gives 1.23E+003.
void AppendScientific(std::string& out, const Number& n, int digits, char expChar,
                      const NumberFormatInfo& info) {
    std::size_t at = 0;
    out += Digit(n, at);
    if (digits != 1) {
        out += info.NumberDecimalSeparator();
    }
    for (int i = 1; i < digits; ++i) {
        out += Digit(n, at);
    }
    AppendExponent(out, info, n.digits.empty() ? 0 : n.scale - 1, expChar, 3, true);
}

void AppendGeneral(std::string& out, const Number& n, int maxDigits, char expChar,
                   const NumberFormatInfo& info) {
    int pos = n.scale;
    bool scientific = false;
    // A scale of -3 still prints plainly, so 0.0001 stays as it is, while 0.00001 has scale -4 and
    // becomes 1E-05. In scientific form one digit goes before the point.
    if (pos > maxDigits || pos < -3) {
        pos = 1;
        scientific = true;
    }
    std::size_t at = 0;
    if (pos > 0) {
        for (int i = 0; i < pos; ++i) {
            out += Digit(n, at);
        }
    } else {
        out += '0';
    }
    if (at < n.digits.size() || pos < 0) {
        out += info.NumberDecimalSeparator();
        for (; pos < 0; ++pos) {
            out += '0';
        }
        out.append(n.digits, at, std::string::npos);
    }
    if (scientific) {
        AppendExponent(out, info, n.scale - 1, expChar, 2, true);
    }
}

void AppendPercent(std::string& out, const Number& n, int decimals, const NumberFormatInfo& info) {
    static const char* const positive[] = {"# %", "#%", "%#", "% #"};
    static const char* const negative[] = {"-# %", "-#%",  "-%#",  "%-#",  "%#-",  "#-%",
                                           "#%-",  "-% #", "# %-", "% #-", "% -#", "#- %"};
    // The culture's pattern numbers must lie within the tables, 0 to 3 and 0 to 11. A negative
    // value that rounded to zero has already lost its sign and takes a positive pattern.
    const char* pattern =
        n.negative ? negative[info.PercentNegativePattern()] : positive[info.PercentPositivePattern()];
    for (const char* p = pattern; *p != '\0'; ++p) {
        if (*p == '#') {
            AppendFixed(out, n, decimals, true, info);
        } else if (*p == '-') {
            out += info.NegativeSign();
        } else if (*p == '%') {
            out += info.PercentSymbol();
        } else {
            out += *p;
        }
    }
}

// Start of section `index` (0 positive, 1 negative, 2 zero) of a custom format; 0 when the section is
// missing or empty.
std::size_t FindSection(std::string_view format, int index) {
    if (index == 0) {
        return 0;
    }
    std::size_t i = 0;
    int section = 0;
    // Quoted and escaped characters are stepped over, so a ';' among them does not split the
    // format. In "0;;z" the negative section is empty and yields 0, the first section, while the
    // zero section starts at 3.
    while (i < format.size()) {
        char c = format[i++];
        if (c == '\'' || c == '"') {
            while (i < format.size() && format[i++] != c) {
            }
        } else if (c == '\\') {
            if (i < format.size()) {
                ++i;
            }
        } else if (c == ';') {
            if (++section == index) {
                if (i < format.size() && format[i] != ';') {
                    return i;
                }
                return 0;
            }
        }
    }
    return 0;
}

// Stops at any ';' it is shown, so callers must step over quoted and escaped text themselves.
bool AtEnd(std::string_view f, std::size_t i) {
    return i >= f.size() || f[i] == ';';
}

std::string Custom(Number n, std::string_view format, const NumberFormatInfo& info) {
    constexpr std::string_view PerMille = "\xE2\x80\xB0";
    int digitCount = 0, decimalPos = -1, firstDigit = 0x7FFFFFFF, lastDigit = 0;
    bool scientific = false, thousandSeps = false;
    int thousandPos = -1, thousandCount = 0, scaleAdjust = 0;
    std::size_t section = FindSection(format, n.digits.empty() ? 2 : n.negative ? 1 : 0);
    // Measures the chosen section, then rounds the value to what it can show. If that leaves zero,
    // the zero section may apply instead and is measured from scratch: -0.001 with "0.00;(0.00)"
    // ends up in the first section as 0.00. The second pass has no digits left to round, so the
    // loop ends there.
    while (true) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        scientific = false;
        thousandPos = -1;
        thousandCount = 0;
        thousandSeps = false;
        scaleAdjust = 0;
        std::size_t i = section;
        while (!AtEnd(format, i)) {
            char c = format[i++];
            switch (c) {
            case '#':
                ++digitCount;
                break;
            case '0':
                // `firstDigit` counts the placeholders before the first '0' and `lastDigit` those
                // up to and including the last. In "#,##0.00" they are 3 and 6, and `decimalPos`
                // is 4.
                if (firstDigit == 0x7FFFFFFF) {
                    firstDigit = digitCount;
                }
                ++digitCount;
                lastDigit = digitCount;
                break;
            case '.':
                if (decimalPos < 0) {
                    decimalPos = digitCount;
                }
                break;
            case ',':
                // Commas before any placeholder or after the point have no effect. Neighbouring
                // commas are counted together; a comma at a later place shows that the earlier one
                // meant grouping.
                if (digitCount > 0 && decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == digitCount) {
                            ++thousandCount;
                            break;
                        }
                        thousandSeps = true;
                    }
                    thousandPos = digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                scaleAdjust += 2;
                break;
            case '\'':
            case '"':
                while (i < format.size() && format[i++] != c) {
                }
                break;
            case '\\':
                if (i < format.size()) {
                    ++i;
                }
                break;
            case 'E':
            case 'e':
                // Only an 'E' followed by a zero, with an optional sign between, asks for an
                // exponent. Otherwise it is plain text.
                if ((i < format.size() && format[i] == '0') ||
                    (i + 1 < format.size() && (format[i] == '+' || format[i] == '-') &&
                     format[i + 1] == '0')) {
                    ++i;
                    while (i < format.size() && format[i] == '0') {
                        ++i;
                    }
                    scientific = true;
                }
                break;
            default:
                if (format.compare(i - 1, PerMille.size(), PerMille) == 0) {
                    scaleAdjust += 3;
                    i += PerMille.size() - 1;
                }
                break;
            }
        }
        if (decimalPos < 0) {
            decimalPos = digitCount;
        }
        if (thousandPos >= 0) {
            // Commas right before the point, or at the end of the digits, each divide by 1000:
            // "0,," turns 12000000 into 12. Commas elsewhere switch on grouping.
            if (thousandPos == decimalPos) {
                scaleAdjust -= thousandCount * 3;
            } else {
                thousandSeps = true;
            }
        }
        if (!n.digits.empty()) {
            // Scaling must come before rounding: 0.126 with "0%" becomes 12.6 and then 13.
            // Rounding first would leave 0 and lose the value.
            n.scale += scaleAdjust;
            // Scientific form keeps one digit per placeholder. Otherwise the integer digits plus
            // the decimal places are kept: 1234.567 with "0.0" keeps 4 + 1 = 5 digits.
            int pos = scientific ? digitCount : n.scale + digitCount - decimalPos;
            RoundNumber(n, pos);
            if (n.digits.empty()) {
                std::size_t zero = FindSection(format, 2);
                if (zero != section) {
                    section = zero;
                    continue;
                }
            }
        } else {
            n.negative = false;
            n.scale = 0;
        }
        break;
    }

    // Turns both counts into places relative to the point, the scale that `digPos` uses: 1 is the
    // units digit and 0 the first decimal. For "#,##0.00" they become 1 and -2, so zeros are
    // forced from the units to the second decimal.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos = 0;
    int adjust = 0;
    if (scientific) {
        digPos = decimalPos;
    } else {
        digPos = n.scale > decimalPos ? n.scale : decimalPos;
        // Positive when the value has more integer digits than the section has places for,
        // negative when it has fewer. 1234 with "0" gives 3 surplus digits; 7 with "0000" gives
        // -3, three places to fill with zeros.
        adjust = n.scale - decimalPos;
    }

    std::vector<int> sepPos; // digit positions after which a group separator is written
    if (thousandSeps && !info.NumberGroupSeparator().empty() && !info.NumberGroupSizes().empty()) {
        const auto& sizes = info.NumberGroupSizes();
        std::size_t index = 0;
        int total = sizes[0];
        int size = total;
        // Counts integer digits that will really appear, whether from the value or from forced
        // zeros, so unused '#' places get no separators. Positions are stored in rising order and
        // taken from the back, as output runs from left to right.
        int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        int numDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
        while (numDigits > total && size != 0) {
            sepPos.push_back(total);
            if (index + 1 < sizes.size()) {
                size = sizes[++index];
            }
            total += size;
        }
    }
    // Must run after a digit is written and before `digPos` is lowered: with a separator stored at
    // 3, it fires just after the digit in place 4.
    auto maybeSeparator = [&](std::string& out) {
        if (thousandSeps && digPos > 1 && !sepPos.empty() && digPos == sepPos.back() + 1) {
            out += info.NumberGroupSeparator();
            sepPos.pop_back();
        }
    };

    std::string out;
    // A negative section of its own is expected to show the sign in its text, so the sign is added
    // only when the first section is used.
    if (n.negative && section == 0) {
        out += info.NegativeSign();
    }
    bool decimalWritten = false;
    std::size_t at = 0;
    std::size_t i = section;
    while (!AtEnd(format, i)) {
        char c = format[i++];
        // Surplus integer digits go out before the first placeholder or point, so none are lost:
        // 1234 with "0" writes 123 here and the 4 in the placeholder. Literal text in front of
        // that placeholder still comes first.
        if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
            while (adjust > 0) {
                out += Digit(n, at);
                maybeSeparator(out);
                --digPos;
                --adjust;
            }
        }
        switch (c) {
        case '#':
        case '0': {
            char d = 0;
            if (adjust < 0) {
                ++adjust;
                d = digPos <= firstDigit ? '0' : 0;
            } else {
                // Takes the next digit if there is one, then a zero while a forced place is still
                // due, and nothing for an idle '#'. 1.5 with "0.0#" therefore gives 1.5, and with
                // "0.00" gives 1.50.
                d = at < n.digits.size() ? n.digits[at++] : digPos > lastDigit ? '0' : 0;
            }
            if (d != 0) {
                out += d;
                maybeSeparator(out);
            }
            --digPos;
            break;
        }
        case '.':
            if (digPos != 0 || decimalWritten) {
                break;
            }
            // The point appears only if a decimal follows, forced or real: 5 with "0.##" prints as
            // 5.
            if (lastDigit < 0 || (decimalPos < digitCount && at < n.digits.size())) {
                out += info.NumberDecimalSeparator();
                decimalWritten = true;
            }
            break;
        case '%':
            out += info.PercentSymbol();
            break;
        case ',':
            break;
        case '\'':
        case '"':
            while (i < format.size() && format[i] != c) {
                out += format[i++];
            }
            if (i < format.size()) {
                ++i;
            }
            break;
        case '\\':
            if (i < format.size()) {
                out += format[i++];
            }
            break;
        case 'E':
        case 'e': {
            bool positiveSign = false;
            int count = 0;
            if (scientific) {
                if (i < format.size() && format[i] == '0') {
                    ++count;
                } else if (i + 1 < format.size() && format[i] == '+' && format[i + 1] == '0') {
                    positiveSign = true;
                } else if (i + 1 < format.size() && format[i] == '-' && format[i + 1] == '0') {
                } else {
                    out += c;
                    break;
                }
                ++i;
                while (i < format.size() && format[i] == '0') {
                    ++i;
                    ++count;
                }
                count = std::min(count, 10);
                // The placeholders before the point take `decimalPos` digits, so the exponent
                // covers the rest: 1234 with "0.00E+0" has scale 4 and one such place, giving
                // 1.23E+3.
                int exponent = n.digits.empty() ? 0 : n.scale - decimalPos;
                AppendExponent(out, info, exponent, c, count, positiveSign);
                // The exponent is written once; a later 'E' in the section comes out as text.
                scientific = false;
            } else {
                out += c;
                if (i < format.size() && (format[i] == '+' || format[i] == '-')) {
                    out += format[i++];
                }
                while (i < format.size() && format[i] == '0') {
                    out += format[i++];
                }
            }
            break;
        }
        default:
            if (format.compare(i - 1, PerMille.size(), PerMille) == 0) {
                out += info.PerMilleSymbol();
                i += PerMille.size() - 1;
            } else {
                out += c;
            }
            break;
        }
    }
    return out;
}

// The standard formats shared by integers and floats; `maxDigits` is G's limit before scientific.
std::string Standard(Number n, Specifier specifier, int maxDigits, const NumberFormatInfo& info) {
    std::string out;
    int p = specifier.precision;
    switch (specifier.kind) {
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
        if (p < 0) {
            p = info.NumberDecimalDigits();
        }
        // Rounds before the sign is written, because a result of zero drops it: -0.001 with F2
        // prints 0.00.
        RoundNumber(n, n.scale + p);
        if (n.negative) {
            out += info.NegativeSign();
        }
        AppendFixed(out, n, p, specifier.kind == 'N' || specifier.kind == 'n', info);
        return out;
    }
    case 'E':
    case 'e': {
        if (p < 0) {
            p = 6;
        }
        // The precision counts decimals, but rounding counts all digits, so the one before the
        // point is added.
        ++p;
        RoundNumber(n, p);
        if (n.negative) {
            out += info.NegativeSign();
        }
        AppendScientific(out, n, p, specifier.kind, info);
        return out;
    }
    case 'G':
    case 'g': {
        if (p > 0) {
            RoundNumber(n, p);
            maxDigits = p;
        }
        // Without a precision RoundNumber has not run, so the sign of negative zero is cleared
        // here.
        if (n.digits.empty()) {
            n.negative = false;
        }
        if (n.negative) {
            out += info.NegativeSign();
        }
        AppendGeneral(out, n, maxDigits, specifier.kind == 'G' ? 'E' : 'e', info);
        return out;
    }
    case 'P':
    case 'p': {
        if (p < 0) {
            p = info.PercentDecimalDigits();
        }
        // Moves the point two places, a multiplication by 100 without arithmetic error. For zero
        // this leaves a stray scale, which RoundNumber resets through TrimZeros.
        n.scale += 2;
        RoundNumber(n, n.scale + p);
        AppendPercent(out, n, p, info);
        return out;
    }
    default:
        throw FormatException(BadSpecifier);
    }
}

std::string FormatFloating(double value, bool single, std::string_view format, const CultureInfo& culture) {
    const NumberFormatInfo& info = culture.NumberFormat();
    // Non-finite values are answered before the format is read, so they give their symbol even
    // with an invalid format.
    if (std::isnan(value)) {
        return info.NaNSymbol();
    }
    if (std::isinf(value)) {
        return value > 0 ? info.PositiveInfinitySymbol() : info.NegativeInfinitySymbol();
    }
    bool negative = std::signbit(value);
    double magnitude = std::fabs(value);
    const int precision = single ? 7 : 15;
    Specifier specifier = ParseSpecifier(format);
    auto digitsOf = [&](int p) {
        return magnitude == 0 ? Number{negative, {}, 0} : Significant(magnitude, negative, p);
    };
    if (specifier.kind == 0) {
        return Custom(digitsOf(precision), format, info);
    }
    switch (specifier.kind) {
    case 'R':
    case 'r':
    case 'G':
    case 'g':
        if (specifier.kind == 'R' || specifier.kind == 'r' || specifier.precision <= 0) {
            Number n = magnitude == 0 ? Number{negative, {}, 0} : Shortest(magnitude, negative, single);
            // Raises the limit to the number of digits needed, so a 16-digit whole double such as
            // 1234567890123456 prints plainly, while 1e15, with one digit and scale 16, becomes
            // 1E+15.
            int maxDigits = std::max(static_cast<int>(n.digits.size()), precision);
            return Standard(n, {'G', -1}, maxDigits, info);
        } else {
            int p = specifier.precision > precision ? (single ? 9 : 17) : precision;
            return Standard(digitsOf(p), {specifier.kind, specifier.precision}, specifier.precision, info);
        }
    case 'E':
    case 'e': {
        // E counts decimals, so 15 digits serve up to E14; a higher precision draws 17, or 9 for a
        // float.
        int p = specifier.precision > precision - 1 ? (single ? 9 : 17) : precision;
        return Standard(digitsOf(p), specifier, precision, info);
    }
    case 'F':
    case 'f':
    case 'N':
    case 'n':
    case 'P':
    case 'p':
        // These start from 7 or 15 significant digits however many decimals are asked for, and the
        // places beyond are zeros. The float 16777216 with F0 therefore prints 16777220.
        return Standard(digitsOf(precision), specifier, precision, info);
    default:
        throw FormatException(BadSpecifier);
    }
}

} // namespace

std::string ToString(float value, std::string_view format, const CultureInfo& culture) {
    // Widening to double is exact; the flag is what keeps the digit limits and the shortest form
    // those of a float.
    return FormatFloating(static_cast<double>(value), true, format, culture);
}

std::string ToString(double value, std::string_view format, const CultureInfo& culture) {
    return FormatFloating(value, false, format, culture);
}

namespace detail {

// Takes the size and the sign apart, so the lowest signed 64-bit value, whose size does not fit
// its own type, works like any other. `bits` is the width of the caller's type and matters for hex
// alone.
std::string FormatInteger(std::uint64_t magnitude, bool negative, int bits, std::string_view format,
                          const CultureInfo& culture) {
    const NumberFormatInfo& info = culture.NumberFormat();
    Specifier specifier = ParseSpecifier(format);
    Number n;
    n.negative = negative && magnitude != 0;
    n.digits = magnitude == 0 ? std::string() : std::to_string(magnitude);
    n.scale = static_cast<int>(n.digits.size());
    TrimZeros(n);
    if (magnitude != 0) {
        n.scale = static_cast<int>(std::to_string(magnitude).size());
    }
    if (specifier.kind == 0) {
        return Custom(n, format, info);
    }
    switch (specifier.kind) {
    case 'D':
    case 'd': {
        std::string digits = std::to_string(magnitude);
        // Pads the digits before the sign is put in front, so -5 with D3 gives -005.
        if (specifier.precision > static_cast<int>(digits.size())) {
            digits.insert(0, static_cast<std::size_t>(specifier.precision) - digits.size(), '0');
        }
        return (n.negative ? info.NegativeSign() : std::string()) + digits;
    }
    case 'X':
    case 'x': {
        // Rebuilds the two's complement pattern and cuts it to the type's width: -1 in 32 bits
        // gives FFFFFFFF, not sixteen digits. The width test also avoids a shift by 64, which is
        // undefined.
        std::uint64_t raw = negative ? 0 - magnitude : magnitude;
        if (bits < 64) {
            raw &= (std::uint64_t{1} << bits) - 1;
        }
        char buffer[32];
        auto res = std::to_chars(buffer, buffer + sizeof buffer, raw, 16);
        std::string digits(buffer, res.ptr);
        if (specifier.kind == 'X') {
            std::transform(digits.begin(), digits.end(), digits.begin(), [](char c) {
                return c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c;
            });
        }
        if (specifier.precision > static_cast<int>(digits.size())) {
            digits.insert(0, static_cast<std::size_t>(specifier.precision) - digits.size(), '0');
        }
        return digits;
    }
    case 'R':
    case 'r':
        // A 64-bit value has at most 20 digits, so this limit keeps the result out of scientific
        // form.
        return Standard(n, {'G', -1}, static_cast<int>(n.digits.size()) + 20, info);
    default:
        // G without a precision never switches to scientific for integers.
        return Standard(n, specifier, n.scale > 0 ? n.scale : 1, info);
    }
}

} // namespace detail

} // namespace sys
