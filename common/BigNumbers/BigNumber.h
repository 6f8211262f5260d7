// Amounts that outgrow a float: a single-precision coefficient times 1000 to an integer power,
// kept in one normal form by the normalising constructor.
#pragma once

#include "system/Any.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Kavo::BigNumbers {

struct BigNumber {
    BigNumber() = default;
    // Normalising: the coefficient is brought into [1, 1000) where the exponent allows it.
    BigNumber(float coefficient, std::int32_t exponent);
    BigNumber(float value) : BigNumber(value, 0) {}
    // Through float first, as the original converts: exact up to 2^24.
    BigNumber(std::int32_t value) : BigNumber(static_cast<float>(value), 0) {}

    float Coefficient() const { return coefficient_; }
    std::int32_t Exponent() const { return exponent_; }

    static BigNumber Zero() { return BigNumber(0.0f, 0); }
    // Invariant culture; accepts the spreadsheet "E+" form (1.5E+3 is 1500). Throws
    // FormatException or OverflowException.
    static BigNumber Parse(std::string_view input);

    float ToFloat() const;
    std::int32_t FloorToInt() const;
    std::int32_t CeilToInt() const;
    // Nearest whole number, ties to even.
    std::int32_t RoundToInt() const;

    bool Equals(const BigNumber& other) const;
    bool Equals(const sys::Any& other) const;
    std::size_t GetHashCode() const;
    int CompareTo(const BigNumber& other) const {
        if (NeedsValueComparison(*this, other)) {
            return CompareByValue(*this, other);
        }
        if (exponent_ != other.exponent_) {
            return exponent_ > other.exponent_ ? 1 : -1;
        }
        return CompareFloats(coefficient_, other.coefficient_);
    }

    static BigNumber Max(const BigNumber& a, const BigNumber& b);
    static BigNumber Min(const BigNumber& a, const BigNumber& b);
    static BigNumber Max(std::span<const BigNumber> numbers);
    static BigNumber Min(std::span<const BigNumber> numbers);
    static BigNumber Abs(const BigNumber& x);
    static BigNumber Lerp(float a, float b, float t);
    static BigNumber Lerp(const BigNumber& a, const BigNumber& b, float t);

    BigNumber Pow(int n) const;
    BigNumber Pow(float p) const;

    // Short display in the current culture: 1.5k, 12.3m, 2A.
    std::string ToString() const { return ToString(false); }
    std::string ToString(bool hideDecimals) const;
    std::string ToStringAlwaysShowDecimals() const;
    std::string ToInventoryItemString() const;

    BigNumber& operator++();
    BigNumber operator++(int);
    BigNumber& operator--();
    BigNumber operator--(int);
    BigNumber& operator+=(const BigNumber& other);
    BigNumber& operator-=(const BigNumber& other);
    BigNumber& operator*=(const BigNumber& other);
    BigNumber& operator/=(const BigNumber& other);

    friend BigNumber operator+(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator-(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator*(const BigNumber& a, const BigNumber& b);
    // Throws DivideByZeroException when b is (0, 0).
    friend BigNumber operator/(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator%(const BigNumber& a, const BigNumber& b);

    friend bool operator==(const BigNumber& a, const BigNumber& b) { return a.Equals(b); }
    friend bool operator!=(const BigNumber& a, const BigNumber& b) { return !a.Equals(b); }
    friend bool operator<(const BigNumber& a, const BigNumber& b) {
        if (NeedsValueComparison(a, b)) {
            return LessByValue(a, b);
        }
        return a.exponent_ < b.exponent_ || (a.exponent_ == b.exponent_ && a.coefficient_ < b.coefficient_);
    }
    friend bool operator>(const BigNumber& a, const BigNumber& b) {
        if (NeedsValueComparison(a, b)) {
            return GreaterByValue(a, b);
        }
        return a.exponent_ > b.exponent_ || (a.exponent_ == b.exponent_ && a.coefficient_ > b.coefficient_);
    }
    // From CompareTo, so that one value held in two forms (500 at -1, 0.5 at 0) is both <= and >=.
    friend bool operator<=(const BigNumber& a, const BigNumber& b) { return a.CompareTo(b) <= 0; }
    friend bool operator>=(const BigNumber& a, const BigNumber& b) { return a.CompareTo(b) >= 0; }

    // The suffixes by exponent 0 to 11, and the letters of the suffixes from 12 on.
    static const std::string_view NaturalExponentStrings[12];
    static constexpr std::string_view BaseChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

    // The suffix of an exponent ("" for 0 and below, "k" to "dc", then "A", "B", ..., "BA").
    static std::string ExponentSuffix(std::int32_t exponent);

    // Float comparison in which NaN is the smallest and equals NaN.
    template <class F> static int CompareFloats(F a, F b) {
        if (a < b) {
            return -1;
        }
        if (a > b) {
            return 1;
        }
        if (a == b) {
            return 0;
        }
        bool an = std::isnan(a);
        bool bn = std::isnan(b);
        return an ? (bn ? 0 : -1) : 1;
    }

private:
    // By exponent first: right for normalised values, except among values held at exponent 0 or
    // below, where the exponent says nothing about the size (those compare by value, out of line).
    static bool NeedsValueComparison(const BigNumber& a, const BigNumber& b) {
        return a.exponent_ != b.exponent_ && a.exponent_ <= 0 && b.exponent_ <= 0;
    }
    static int CompareByValue(const BigNumber& a, const BigNumber& b);
    static bool LessByValue(const BigNumber& a, const BigNumber& b);
    static bool GreaterByValue(const BigNumber& a, const BigNumber& b);

    float coefficient_ = 0.0f;
    std::int32_t exponent_ = 0;
};

} // namespace Kavo::BigNumbers

template <> struct std::hash<Kavo::BigNumbers::BigNumber> {
    std::size_t operator()(const Kavo::BigNumbers::BigNumber& n) const noexcept { return n.GetHashCode(); }
};
