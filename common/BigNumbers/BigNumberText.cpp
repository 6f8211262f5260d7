/*
 * Turns text into a float by fixed rules, and a float into display text by the current culture.
 * Parsing walks the characters once and copies the accepted ones, without group separators, into a
 * second string, which strtof_l converts under the C locale. Formatting passes a pattern and the
 * culture to sys::ToString; only rounding down and the zero case are done here.
 */
#include "BigNumbers/BigNumberText.h"

#include "system/CultureInfo.h"
#include "system/Exceptions.h"
#include "system/NumberFormatting.h"
#include "system/Parse.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace Kavo::BigNumbers::detail {

namespace {

constexpr const char* kFormatMessage = "Input string was not in a correct format.";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Lowers ASCII letters of a only, so b must already be in lower case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] + 32) : a[i];
        if (x != b[i]) {
            return false;
        }
    }
    return true;
}

// Created on first use and kept for the life of the program; it fixes '.' as the decimal point
// whatever locale the process has set.
locale_t CLocale() {
    static locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

} // namespace

float ParseInvariantFloat(std::string_view text) {
    text = sys::TrimWhiteSpace(text);
    std::string clean;
    clean.reserve(text.size());
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        clean.push_back(text[i]);
        ++i;
    }
    std::string_view rest = text.substr(i);
    // Tested before the digit scan, which would reject these words for having no digits.
    if (EqualsIgnoreCase(rest, "infinity") || rest == "\xE2\x88\x9E") {
        return clean == "-" ? -INFINITY : INFINITY;
    }
    if (EqualsIgnoreCase(rest, "nan")) {
        return NAN;
    }
    bool digits = false;
    // A comma counts only after a digit and group sizes are not checked: "1,234.5" is copied as
    // "1234.5", while ",5" ends in the exception.
    while (i < text.size() && (IsDigit(text[i]) || (text[i] == ',' && digits))) {
        if (text[i] != ',') {
            clean.push_back(text[i]);
            digits = true;
        }
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        clean.push_back('.');
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            clean.push_back(text[i]);
            digits = true;
            ++i;
        }
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." and a lone sign do
    // not.
    if (!digits) {
        throw sys::FormatException(kFormatMessage);
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        clean.push_back('e');
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            clean.push_back(text[i]);
            ++i;
        }
        bool exponentDigits = false;
        while (i < text.size() && IsDigit(text[i])) {
            clean.push_back(text[i]);
            exponentDigits = true;
            ++i;
        }
        if (!exponentDigits) {
            throw sys::FormatException(kFormatMessage);
        }
    }
    // The copy holds nothing of an unread tail, so "12abc" must be refused here; strtof_l would
    // see just "12".
    if (i != text.size()) {
        throw sys::FormatException(kFormatMessage);
    }
    return strtof_l(clean.c_str(), nullptr, CLocale());
}

std::string FormatMaxDecimals(float value, int decimals) {
    return sys::ToString(value, decimals == 1 ? "0.#" : "0.##", sys::CultureInfo::CurrentCulture());
}

std::string FormatN0(float value) {
    return sys::ToString(value, "N0", sys::CultureInfo::CurrentCulture());
}

std::string FormatFloorPlain(float value) {
    const auto& culture = sys::CultureInfo::CurrentCulture();
    if (!std::isfinite(value)) {
        return sys::ToString(value, {}, culture);
    }
    double whole = std::floor(static_cast<double>(value));
    // Also catches minus zero, whose sign could otherwise show. 0.7 gives "0", but -0.5 is floored
    // to -1 first.
    if (whole == 0.0) {
        return "0";
    }
    return sys::ToString(whole, "F0", culture);
}

} // namespace Kavo::BigNumbers::detail
