/*
 * Turns language tags and POSIX locale strings into culture values and keeps the culture that is
 * current for the process. A name goes through ToLocale, which checks and normalises it, then
 * through FromIcu, which lays ICU's symbols, grouping and percent placement over the invariant
 * defaults. The current culture is the last entry of one mutex-guarded list, filled from the
 * environment on the first read if nothing was installed before.
 */
#include "system/CultureInfo.h"

#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>

namespace sys {

namespace {

std::string Utf8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

// Built once, on the first call. Regional variants collapse into one entry, so en_US and en_GB
// both leave just "en".
const std::set<std::string>& KnownLanguages() {
    static const std::set<std::string> languages = [] {
        std::set<std::string> out;
        int32_t count = 0;
        const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
        for (int32_t i = 0; i < count; ++i) {
            out.insert(locales[i].getLanguage());
        }
        return out;
    }();
    return languages;
}

// Underscores become hyphens first, as language tags are written with hyphens: "en_US" is parsed
// as "en-US". The locale in out is written on success alone.
bool ToLocale(std::string_view name, icu::Locale& out, std::string& tag) {
    std::string text(name);
    for (char& c : text) {
        if (c == '_') {
            c = '-';
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(text, status);
    if (U_FAILURE(status) || locale.isBogus() || std::string(locale.getLanguage()).empty()) {
        return false;
    }
    // Parsing checks the form of a tag, not whether ICU has data for the language, so a
    // well-formed but unknown language is turned away here. The region is not looked up.
    if (!KnownLanguages().count(locale.getLanguage())) {
        return false;
    }
    status = U_ZERO_ERROR;
    tag = locale.toLanguageTag<std::string>(status);
    if (U_FAILURE(status)) {
        return false;
    }
    out = locale;
    return true;
}

bool IsSpace(UChar32 c) {
    return c == ' ' || c == 0x00A0 || c == 0x202F || c == 0x2009;
}

// Reads the percent placement of an ICU pattern such as "#,##0 %" or "%#,##0".
int PercentPatternOf(const icu::UnicodeString& pattern) {
    // Text after ';' is the negative subpattern; its digits and percent sign must not disturb the
    // positions measured below.
    int32_t end = pattern.indexOf(u';');
    icu::UnicodeString positive = end >= 0 ? icu::UnicodeString(pattern, 0, end) : pattern;
    int32_t percent = positive.indexOf(u'%');
    int32_t firstDigit = -1;
    int32_t lastDigit = -1;
    for (int32_t i = 0; i < positive.length(); ++i) {
        char16_t c = positive.charAt(i);
        if (c == u'#' || c == u'0') {
            if (firstDigit < 0) {
                firstDigit = i;
            }
            lastDigit = i;
        }
    }
    if (percent < 0 || firstDigit < 0) {
        return 0;
    }
    // "#,##0 %" has its last digit at 4, a space at 5 and the percent at 6, giving 0; "#,##0%"
    // gives 1.
    if (percent > lastDigit) {
        return percent > lastDigit + 1 && IsSpace(positive.charAt(lastDigit + 1)) ? 0 : 1;
    }
    // Here the sign comes first: "% #,##0" gives 3 and "%#,##0" gives 2.
    return percent + 1 < firstDigit && IsSpace(positive.charAt(percent + 1)) ? 3 : 2;
}

// Starts from the invariant symbols, so a step that ICU fails leaves those defaults in place
// instead of failing the whole culture.
NumberFormatInfo FromIcu(const icu::Locale& locale) {
    NumberFormatInfo info;
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(locale, status);
    if (U_SUCCESS(status)) {
        using S = icu::DecimalFormatSymbols;
        info.SetNumberDecimalSeparator(Utf8(symbols.getSymbol(S::kDecimalSeparatorSymbol)));
        info.SetNumberGroupSeparator(Utf8(symbols.getSymbol(S::kGroupingSeparatorSymbol)));
        info.SetNegativeSign(Utf8(symbols.getSymbol(S::kMinusSignSymbol)));
        info.SetPositiveSign(Utf8(symbols.getSymbol(S::kPlusSignSymbol)));
        info.SetPercentSymbol(Utf8(symbols.getSymbol(S::kPercentSymbol)));
        info.SetPerMilleSymbol(Utf8(symbols.getSymbol(S::kPerMillSymbol)));
        info.SetNaNSymbol(Utf8(symbols.getSymbol(S::kNaNSymbol)));
        std::string infinity = Utf8(symbols.getSymbol(S::kInfinitySymbol));
        info.SetPositiveInfinitySymbol(infinity);
        // Uses the sign set a few lines above, so it has to come after SetNegativeSign.
        info.SetNegativeInfinitySymbol(info.NegativeSign() + infinity);
    }
    // ICU calls return at once when handed a failing status, so an earlier failure must be cleared
    // before the next step.
    status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> decimal(icu::NumberFormat::createInstance(locale, status));
    if (U_SUCCESS(status)) {
        if (auto* df = dynamic_cast<icu::DecimalFormat*>(decimal.get())) {
            int primary = df->getGroupingSize();
            int secondary = df->getSecondaryGroupingSize();
            if (primary > 0) {
                // Two sizes are stored only when they differ: primary 3 with secondary 2 gives {3,
                // 2}, which groups 12345678 as 1,23,45,678. Equal sizes need one entry, since the
                // last repeats.
                if (secondary > 0 && secondary != primary) {
                    info.SetNumberGroupSizes({primary, secondary});
                } else {
                    info.SetNumberGroupSizes({primary});
                }
            }
        }
    }
    status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> percent(icu::NumberFormat::createPercentInstance(locale, status));
    if (U_SUCCESS(status)) {
        if (auto* df = dynamic_cast<icu::DecimalFormat*>(percent.get())) {
            icu::UnicodeString pattern;
            df->toPattern(pattern);
            int positive = PercentPatternOf(pattern);
            // Indexed by the positive pattern, which PercentPatternOf keeps within 0 to 3. The
            // numberings part at 3: "% n" pairs with negative 7, "-% n", because negative 3 is
            // "%-n".
            static const int negativeOf[] = {0, 1, 2, 7};
            info.SetPercentPositivePattern(positive);
            info.SetPercentNegativePattern(negativeOf[positive]);
        }
    }
    return info;
}

void CheckRange(int value, int low, int high) {
    if (value < low || value > high) {
        throw ArgumentOutOfRangeException("Valid values are between " + std::to_string(low) + " and " +
                                          std::to_string(high) + ", inclusive.");
    }
}

// The last element is the current culture. A deque is needed because push_back leaves references
// to its elements valid, where a vector could move them.
struct CurrentState {
    std::mutex mutex;
    // Every culture ever made current stays alive, so references handed out never dangle.
    std::deque<CultureInfo> cultures;
};

CurrentState& Current() {
    static CurrentState state;
    return state;
}

} // namespace

// A zero is accepted in the last place only: {3, 0} passes, {0, 3} throws. An empty list passes
// too. The old sizes survive a throw, as the assignment comes after the checks.
void NumberFormatInfo::SetNumberGroupSizes(std::vector<int> v) {
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i] < 0 || v[i] > 9 || (v[i] == 0 && i + 1 != v.size())) {
            throw ArgumentException(
                "Every element in the value array should be between one and nine, except for "
                "the last element, which can be zero.");
        }
    }
    groupSizes_ = std::move(v);
}

void NumberFormatInfo::SetNumberDecimalDigits(int v) {
    CheckRange(v, 0, 99);
    numberDecimalDigits_ = v;
}
void NumberFormatInfo::SetPercentDecimalDigits(int v) {
    CheckRange(v, 0, 99);
    percentDecimalDigits_ = v;
}
void NumberFormatInfo::SetPercentPositivePattern(int v) {
    CheckRange(v, 0, 3);
    percentPositivePattern_ = v;
}
void NumberFormatInfo::SetPercentNegativePattern(int v) {
    CheckRange(v, 0, 11);
    percentNegativePattern_ = v;
}

bool CultureInfo::Exists(std::string_view name) {
    if (name.empty()) {
        return true;
    }
    icu::Locale locale;
    std::string tag;
    return ToLocale(name, locale, tag);
}

CultureInfo CultureInfo::Get(std::string_view name) {
    CultureInfo culture;
    if (name.empty()) {
        return culture;
    }
    icu::Locale locale;
    std::string tag;
    if (!ToLocale(name, locale, tag)) {
        throw CultureNotFoundException("Culture is not supported. (Parameter 'name')\n" + std::string(name) +
                                       " is an invalid culture identifier.");
    }
    // Stores the normalised tag, not the caller's spelling, so Get("en_US") is named "en-US".
    culture.name_ = tag;
    culture.numberFormat_ = FromIcu(locale);
    return culture;
}

const CultureInfo& CultureInfo::InvariantCulture() {
    static const CultureInfo invariant;
    return invariant;
}

CultureInfo CultureInfo::FromPosixLocale(std::string_view locale) {
    // Cuts off encoding and modifier: "de_DE.UTF-8@euro" leaves "de_DE", and "C.UTF-8" leaves "C".
    // With neither present, the whole string is kept.
    std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") {
        return CultureInfo();
    }
    return Exists(name) ? Get(name) : CultureInfo();
}

const CultureInfo& CultureInfo::CurrentCulture() {
    auto& state = Current();
    std::lock_guard lock(state.mutex);
    // An empty list means that no culture was installed or read yet. After SetCurrentCulture the
    // environment is not consulted.
    if (state.cultures.empty()) {
        std::string_view locale;
        // The first non-empty variable decides, even when its locale turns out to be unknown; the
        // later ones are not tried then.
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(variable);
            if (value != nullptr && *value != '\0') {
                locale = value;
                break;
            }
        }
        state.cultures.push_back(FromPosixLocale(locale));
    }
    return state.cultures.back();
}

// Appends a copy, so later changes to the caller's object have no effect here. References obtained
// earlier go on showing the previous culture.
void CultureInfo::SetCurrentCulture(const CultureInfo& culture) {
    auto& state = Current();
    std::lock_guard lock(state.mutex);
    state.cultures.push_back(culture);
}

std::string CultureInfo::TwoLetterISOLanguageName() const {
    if (name_.empty()) {
        return "iv";
    }
    // "de-DE" gives "de"; a tag without a hyphen is returned whole, so a three-letter language
    // code keeps its three letters.
    return name_.substr(0, name_.find('-'));
}

} // namespace sys
