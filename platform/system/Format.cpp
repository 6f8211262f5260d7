/*
 * Expands composite format strings by copying literal text and replacing each
 * "{index,width:format}" item with the text of its argument. Format scans the string once from
 * left to right and hands each argument to FormatValue, which picks a conversion by the type held
 * in the Any. Inserted text goes straight to the output and is not scanned for braces again.
 * Malformed input raises FormatException, so no partial result is returned.
 */
#include "system/Format.h"

#include "system/DateTimeOffset.h"
#include "system/Exceptions.h"
#include "system/Guid.h"
#include "system/NumberFormatting.h"
#include "system/TimeSpan.h"

#include <cstdint>

namespace sys {

namespace {

const char* const BadFormat = "Input string was not in a correct format.";
const char* const BadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";

[[noreturn]] void Malformed() {
    throw FormatException(BadFormat);
}

// Counts UTF-8 bytes that are not continuation bytes (10xxxxxx), so "é", stored as C3 A9, counts
// as 1. Padding by byte length would leave such text one column short.
std::size_t CodePoints(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text) {
        n += (c & 0xC0) != 0x80;
    }
    return n;
}

// Enums read as their underlying integer, so they print as numbers.
template <class T>
bool TryNumber(const Any& value, std::string_view format, const CultureInfo& culture, std::string& out) {
    T v{};
    // On a mismatch out is left untouched, which lets the caller chain attempts on one string.
    if (value.TryGet<T>(v)) {
        out = ToString(v, format, culture);
        return true;
    }
    return false;
}

} // namespace

std::string FormatValue(const Any& value, std::string_view format, const CultureInfo& culture) {
    if (value.IsNull()) {
        return {};
    }
    if (value.IsReference()) {
        // Tried before the plain ToString(), which has no way to receive the format or the
        // culture.
        if (auto formattable = std::dynamic_pointer_cast<IFormattable>(value.AsObject())) {
            return formattable->ToString(format, culture);
        }
        return value.AsObject()->ToString();
    }
    std::string out;
    // The chain stops at the first type that matches. long long is listed beside std::int64_t
    // because the two are distinct types where the latter is long, as on 64-bit Linux.
    if (TryNumber<std::int32_t>(value, format, culture, out) ||
        TryNumber<float>(value, format, culture, out) || TryNumber<double>(value, format, culture, out) ||
        TryNumber<std::int64_t>(value, format, culture, out) ||
        TryNumber<std::uint32_t>(value, format, culture, out) ||
        TryNumber<std::uint64_t>(value, format, culture, out) ||
        TryNumber<std::int16_t>(value, format, culture, out) ||
        TryNumber<std::uint16_t>(value, format, culture, out) ||
        TryNumber<std::int8_t>(value, format, culture, out) ||
        TryNumber<std::uint8_t>(value, format, culture, out) ||
        TryNumber<long long>(value, format, culture, out) ||
        TryNumber<unsigned long long>(value, format, culture, out)) {
        return out;
    }
    TimeSpan span;
    if (value.TryGet<TimeSpan>(span)) {
        return span.ToString(format, culture);
    }
    DateTimeOffset moment;
    if (value.TryGet<DateTimeOffset>(moment)) {
        // Takes no culture, and a format other than "o", "O", "s", "u" or empty throws
        // FormatException.
        return moment.ToString(format);
    }
    Guid guid;
    if (value.TryGet<Guid>(guid)) {
        return guid.ToString(format);
    }
    // The format is ignored for the remaining types.
    return value.ToString();
}

std::string Format(const CultureInfo& culture, std::string_view format, const std::vector<Any>& args) {
    std::string out;
    std::size_t pos = 0;
    const std::size_t len = format.size();
    while (true) {
        char ch = 0;
        while (pos < len) {
            ch = format[pos++];
            if (ch == '}') {
                // A doubled brace yields one literal brace; a lone '}' outside an item is
                // malformed.
                if (pos < len && format[pos] == '}') {
                    ++pos;
                } else {
                    Malformed();
                }
            } else if (ch == '{') {
                if (pos < len && format[pos] == '{') {
                    ++pos;
                } else {
                    // Steps back onto the '{', so that pos == len after the loop means the text
                    // has ended and anything else means an item starts here.
                    --pos;
                    break;
                }
            }
            out += ch;
        }
        if (pos == len) {
            break;
        }
        ++pos;
        // The index must follow the brace directly, so "{}" and "{ 0}" are malformed, though
        // blanks are allowed after the index.
        if (pos == len || format[pos] < '0' || format[pos] > '9') {
            Malformed();
        }
        std::size_t index = 0;
        do {
            index = index * 10 + static_cast<std::size_t>(format[pos] - '0');
            if (++pos == len) {
                Malformed();
            }
        } while (format[pos] >= '0' && format[pos] <= '9' && index < 1000000);
        if (index >= args.size()) {
            throw FormatException(BadIndex);
        }
        while (pos < len && format[pos] == ' ') {
            ++pos;
        }
        bool left = false;
        std::size_t width = 0;
        if (pos < len && format[pos] == ',') {
            ++pos;
            while (pos < len && format[pos] == ' ') {
                ++pos;
            }
            if (pos == len) {
                Malformed();
            }
            if (format[pos] == '-') {
                // A minus sign means left-aligned: "{0,-5}" with "ab" gives "ab" and three blanks,
                // while "{0,5}" puts the blanks first.
                left = true;
                if (++pos == len) {
                    Malformed();
                }
            }
            if (format[pos] < '0' || format[pos] > '9') {
                Malformed();
            }
            do {
                width = width * 10 + static_cast<std::size_t>(format[pos] - '0');
                if (++pos == len) {
                    Malformed();
                }
            } while (format[pos] >= '0' && format[pos] <= '9' && width < 1000000);
        }
        while (pos < len && format[pos] == ' ') {
            ++pos;
        }
        std::string itemFormat;
        if (pos < len && format[pos] == ':') {
            ++pos;
            // Doubled braces are unescaped here too: "{0:a}}b}" passes "a}b" as the format. A
            // single '}' ends the item and is left in place for the check below, while a single
            // '{' is malformed.
            while (true) {
                if (pos == len) {
                    Malformed();
                }
                ch = format[pos++];
                if (ch == '{') {
                    if (pos < len && format[pos] == '{') {
                        ++pos;
                    } else {
                        Malformed();
                    }
                } else if (ch == '}') {
                    if (pos < len && format[pos] == '}') {
                        ++pos;
                    } else {
                        --pos;
                        break;
                    }
                }
                itemFormat += ch;
            }
        }
        if (pos == len || format[pos] != '}') {
            Malformed();
        }
        ++pos;
        std::string text = FormatValue(args[index], itemFormat, culture);
        std::size_t size = CodePoints(text);
        // The comparison must guard the subtraction, since both are unsigned and would wrap. Text
        // longer than the width is kept whole, not cut.
        if (!left && size < width) {
            out.append(width - size, ' ');
        }
        out += text;
        if (left && size < width) {
            out.append(width - size, ' ');
        }
    }
    return out;
}

std::string Format(std::string_view format, const std::vector<Any>& args) {
    return Format(CultureInfo::CurrentCulture(), format, args);
}

} // namespace sys
