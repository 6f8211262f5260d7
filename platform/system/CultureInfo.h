// Cultures and their number symbols, taken from ICU; formatting itself is ours (NumberFormatting.h).
// A culture is a value: copies made with Get() may be changed (the start-up sets its percent
// patterns) and then installed with SetCurrentCulture.
#pragma once

#include "system/Exceptions.h"

#include <string>
#include <string_view>
#include <vector>

namespace sys {

class CultureNotFoundException : public ArgumentException {
public:
    explicit CultureNotFoundException(std::string message = "Culture is not supported.")
        : ArgumentException(std::move(message)) {}
    const char* KindName() const noexcept override { return "CultureNotFoundException"; }
};

// The number symbols and patterns of a culture, with the original runtime's names and meanings.
class NumberFormatInfo {
public:
    // The invariant culture's symbols.
    NumberFormatInfo() = default;

    const std::string& NumberDecimalSeparator() const { return decimalSeparator_; }
    void SetNumberDecimalSeparator(std::string v) { decimalSeparator_ = std::move(v); }
    const std::string& NumberGroupSeparator() const { return groupSeparator_; }
    void SetNumberGroupSeparator(std::string v) { groupSeparator_ = std::move(v); }
    // Sizes of the digit groups from the decimal point leftwards; the last repeats ({3}, or {3, 2}).
    // A last size of 0 means the remaining digits are not grouped.
    const std::vector<int>& NumberGroupSizes() const { return groupSizes_; }
    void SetNumberGroupSizes(std::vector<int> v);
    const std::string& NegativeSign() const { return negativeSign_; }
    void SetNegativeSign(std::string v) { negativeSign_ = std::move(v); }
    const std::string& PositiveSign() const { return positiveSign_; }
    void SetPositiveSign(std::string v) { positiveSign_ = std::move(v); }
    const std::string& PercentSymbol() const { return percentSymbol_; }
    void SetPercentSymbol(std::string v) { percentSymbol_ = std::move(v); }
    const std::string& PerMilleSymbol() const { return perMilleSymbol_; }
    void SetPerMilleSymbol(std::string v) { perMilleSymbol_ = std::move(v); }
    const std::string& NaNSymbol() const { return nanSymbol_; }
    void SetNaNSymbol(std::string v) { nanSymbol_ = std::move(v); }
    const std::string& PositiveInfinitySymbol() const { return positiveInfinity_; }
    void SetPositiveInfinitySymbol(std::string v) { positiveInfinity_ = std::move(v); }
    const std::string& NegativeInfinitySymbol() const { return negativeInfinity_; }
    void SetNegativeInfinitySymbol(std::string v) { negativeInfinity_ = std::move(v); }
    // Decimals of "N" and "F" without a precision, and of "P".
    int NumberDecimalDigits() const { return numberDecimalDigits_; }
    void SetNumberDecimalDigits(int v);
    int PercentDecimalDigits() const { return percentDecimalDigits_; }
    void SetPercentDecimalDigits(int v);
    // 0 "n %", 1 "n%", 2 "%n", 3 "% n".
    int PercentPositivePattern() const { return percentPositivePattern_; }
    void SetPercentPositivePattern(int v);
    // 0 "-n %", 1 "-n%", 2 "-%n", 3 "%-n", 4 "%n-", 5 "n-%", 6 "n%-", 7 "-% n", 8 "n %-", 9 "% n-",
    // 10 "% -n", 11 "n- %".
    int PercentNegativePattern() const { return percentNegativePattern_; }
    void SetPercentNegativePattern(int v);

private:
    std::string decimalSeparator_ = ".";
    std::string groupSeparator_ = ",";
    std::vector<int> groupSizes_{3};
    std::string negativeSign_ = "-";
    std::string positiveSign_ = "+";
    std::string percentSymbol_ = "%";
    std::string perMilleSymbol_ = "\xE2\x80\xB0";
    std::string nanSymbol_ = "NaN";
    std::string positiveInfinity_ = "Infinity";
    std::string negativeInfinity_ = "-Infinity";
    int numberDecimalDigits_ = 2;
    int percentDecimalDigits_ = 2;
    int percentPositivePattern_ = 0;
    int percentNegativePattern_ = 0;
};

class CultureInfo {
public:
    // The invariant culture.
    CultureInfo() = default;

    // A culture by its language tag ("de-DE", "fr", "en_US" is accepted too); "" is the invariant
    // culture. CultureNotFoundException when ICU knows no such language.
    static CultureInfo Get(std::string_view name);
    // Whether Get(name) would succeed.
    static bool Exists(std::string_view name);

    static const CultureInfo& InvariantCulture();
    // The process culture: set by SetCurrentCulture, else read once from LC_ALL, LC_MESSAGES, LANG
    // (first non-empty; "C", "POSIX" or an unknown locale give the invariant culture).
    // The reference stays valid for the life of the process.
    static const CultureInfo& CurrentCulture();
    static void SetCurrentCulture(const CultureInfo& culture);
    // The culture named by a POSIX locale string ("de_DE.UTF-8@euro"), invariant when unknown.
    static CultureInfo FromPosixLocale(std::string_view locale);

    // The normalised language tag ("de-DE"); "" for the invariant culture.
    const std::string& Name() const { return name_; }
    // The language alone ("de"); "iv" for the invariant culture, as the original has it.
    std::string TwoLetterISOLanguageName() const;
    bool IsInvariant() const { return name_.empty(); }

    const NumberFormatInfo& NumberFormat() const { return numberFormat_; }
    NumberFormatInfo& NumberFormat() { return numberFormat_; }

private:
    std::string name_;
    NumberFormatInfo numberFormat_;
};

} // namespace sys
