#include "BigNumbers/BigNumber.h"

#include "BigNumbers/BigNumberText.h"
#include "system/Exceptions.h"
#include "system/Parse.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace Kavo::BigNumbers {

namespace {

// The original wraps on integer overflow; so do we, without undefined behaviour.
std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// 1000^n in single precision, as a float power computed in double and narrowed.
// The powers a float holds (and the first ones past them, infinite or zero) come from a table
// made by that same computation, so results are the same bit for bit.
constexpr std::int32_t PowTableLow = -20;
constexpr std::int32_t PowTableHigh = 20;

float Pow1000Computed(std::int32_t n) {
    return static_cast<float>(std::pow(1000.0, static_cast<double>(n)));
}

[[gnu::always_inline]] inline float Pow1000(std::int32_t n) {
    static const auto table = [] {
        std::array<float, PowTableHigh - PowTableLow + 1> t{};
        for (std::int32_t i = PowTableLow; i <= PowTableHigh; ++i) {
            t[static_cast<std::size_t>(i - PowTableLow)] = Pow1000Computed(i);
        }
        return t;
    }();
    if (n >= PowTableLow && n <= PowTableHigh) {
        return table[static_cast<std::size_t>(n - PowTableLow)];
    }
    return Pow1000Computed(n);
}

std::int32_t SaturateToInt(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    if (v >= 2147483647.0) {
        return INT32_MAX;
    }
    if (v <= -2147483648.0) {
        return INT32_MIN;
    }
    return static_cast<std::int32_t>(v);
}

// By exponent first: right for normalised values, except among values held at exponent 0 or
// below, where the exponent says nothing about the size.
bool RawGreater(const BigNumber& a, const BigNumber& b) {
    return a.Exponent() > b.Exponent() || (a.Exponent() == b.Exponent() && a.Coefficient() > b.Coefficient());
}

// Both values in units of 1000^(lower exponent), in double so that the scaling is exact enough.
void ScaledPair(const BigNumber& a, const BigNumber& b, double& va, double& vb) {
    va = a.Coefficient();
    vb = b.Coefficient();
    if (a.Exponent() > b.Exponent()) {
        if (va != 0.0) {
            va *= std::pow(1000.0, static_cast<double>(a.Exponent()) - b.Exponent());
        }
    } else if (vb != 0.0) {
        vb *= std::pow(1000.0, static_cast<double>(b.Exponent()) - a.Exponent());
    }
}

template <class F> int CompareFloats(F a, F b) {
    return BigNumber::CompareFloats(a, b);
}

} // namespace

const std::string_view BigNumber::NaturalExponentStrings[12] = {"",   "k",  "m",  "b",  "tr", "qa",
                                                                "qi", "sx", "sp", "oc", "no", "dc"};

BigNumber::BigNumber(float coefficient, std::int32_t exponent)
    : coefficient_(coefficient), exponent_(exponent) {
    // Infinity divided by 1000 stays infinite: the loop below would never end.
    if (std::isinf(coefficient_) && coefficient_ > 0.0f) {
        return;
    }
    while (coefficient_ >= 1000.0f) {
        coefficient_ /= 1000.0f;
        exponent_ = WrapAdd(exponent_, 1);
    }
    while (coefficient_ < 1.0f && exponent_ > 0) {
        // Zero and minus infinity no longer change: finish at exponent 0 at once.
        if (coefficient_ == 0.0f || std::isinf(coefficient_)) {
            exponent_ = 0;
            break;
        }
        exponent_ -= 1;
        coefficient_ *= 1000.0f;
    }
}

BigNumber BigNumber::Parse(std::string_view input) {
    auto at = input.find("E+");
    if (at == std::string_view::npos) {
        return BigNumber(detail::ParseInvariantFloat(input), 0);
    }
    if (input.find("E+", at + 2) != std::string_view::npos) {
        throw sys::FormatException("Input string was not in a correct format.");
    }
    float coefficient = detail::ParseInvariantFloat(input.substr(0, at));
    std::int64_t power = sys::ParseInt32(input.substr(at + 2));
    while (power % 3 != 0) {
        power -= 1;
        coefficient *= 10.0f;
    }
    return BigNumber(coefficient, static_cast<std::int32_t>(power / 3));
}

float BigNumber::ToFloat() const {
    return coefficient_ * Pow1000(exponent_);
}

std::int32_t BigNumber::FloorToInt() const {
    return SaturateToInt(std::floor(ToFloat()));
}

std::int32_t BigNumber::CeilToInt() const {
    return SaturateToInt(std::ceil(ToFloat()));
}

std::int32_t BigNumber::RoundToInt() const {
    // nearbyint in the default rounding mode rounds ties to even.
    return SaturateToInt(std::nearbyint(static_cast<double>(ToFloat())));
}

bool BigNumber::Equals(const BigNumber& other) const {
    return coefficient_ == other.coefficient_ && exponent_ == other.exponent_;
}

bool BigNumber::Equals(const sys::Any& other) const {
    BigNumber value;
    return other.TryGet<BigNumber>(value) && Equals(value);
}

std::size_t BigNumber::GetHashCode() const {
    std::size_t h = std::hash<float>()(coefficient_);
    return h ^ (std::hash<std::int32_t>()(exponent_) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

int BigNumber::CompareByValue(const BigNumber& a, const BigNumber& b) {
    double va = 0;
    double vb = 0;
    ScaledPair(a, b, va, vb);
    return CompareFloats(va, vb);
}

bool BigNumber::LessByValue(const BigNumber& a, const BigNumber& b) {
    double va = 0;
    double vb = 0;
    ScaledPair(a, b, va, vb);
    return va < vb;
}

bool BigNumber::GreaterByValue(const BigNumber& a, const BigNumber& b) {
    double va = 0;
    double vb = 0;
    ScaledPair(a, b, va, vb);
    return va > vb;
}

BigNumber BigNumber::Max(const BigNumber& a, const BigNumber& b) {
    return a.CompareTo(b) > 0 ? a : b;
}

BigNumber BigNumber::Min(const BigNumber& a, const BigNumber& b) {
    return a.CompareTo(b) < 0 ? a : b;
}

BigNumber BigNumber::Max(std::span<const BigNumber> numbers) {
    if (numbers.empty()) {
        return BigNumber(0.0f, 0);
    }
    const BigNumber* best = &numbers[0];
    for (const auto& n : numbers) {
        if (n.CompareTo(*best) > 0) {
            best = &n;
        }
    }
    return *best;
}

BigNumber BigNumber::Min(std::span<const BigNumber> numbers) {
    if (numbers.empty()) {
        return BigNumber(0.0f, 0);
    }
    const BigNumber* best = &numbers[0];
    for (const auto& n : numbers) {
        if (n.CompareTo(*best) < 0) {
            best = &n;
        }
    }
    return *best;
}

BigNumber BigNumber::Abs(const BigNumber& x) {
    return BigNumber(std::fabs(x.coefficient_), x.exponent_);
}

BigNumber BigNumber::Lerp(float a, float b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float span = b - a;
    float scaled = span * t;
    return BigNumber(a + scaled);
}

BigNumber BigNumber::Lerp(const BigNumber& a, const BigNumber& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a * BigNumber(1.0f - t) + b * BigNumber(t);
}

BigNumber BigNumber::Pow(int n) const {
    if (n == 1) {
        return *this;
    }
    if (n == 0) {
        return BigNumber(1.0f, 0);
    }
    auto c = static_cast<float>(std::pow(static_cast<double>(coefficient_), static_cast<double>(n)));
    return BigNumber(c, WrapMul(exponent_, n));
}

BigNumber BigNumber::Pow(float p) const {
    if (p == 0.0f) {
        return BigNumber(1.0f, 0);
    }
    if (p == 1.0f) {
        return *this;
    }
    float power = static_cast<float>(exponent_) * p;
    auto c = static_cast<float>(std::pow(static_cast<double>(coefficient_), static_cast<double>(p)));
    float whole = std::floor(power);
    if (whole != power) {
        // Fold the fractional power of 1000 into the coefficient rather than drop it.
        c *= static_cast<float>(std::pow(1000.0, static_cast<double>(power - whole)));
    }
    return BigNumber(c, SaturateToInt(whole));
}

BigNumber& BigNumber::operator++() {
    return *this = *this + BigNumber(1.0f, 0);
}
BigNumber BigNumber::operator++(int) {
    BigNumber old = *this;
    ++*this;
    return old;
}
BigNumber& BigNumber::operator--() {
    return *this = *this - BigNumber(1.0f, 0);
}
BigNumber BigNumber::operator--(int) {
    BigNumber old = *this;
    --*this;
    return old;
}
BigNumber& BigNumber::operator+=(const BigNumber& other) {
    return *this = *this + other;
}
BigNumber& BigNumber::operator-=(const BigNumber& other) {
    return *this = *this - other;
}
BigNumber& BigNumber::operator*=(const BigNumber& other) {
    return *this = *this * other;
}
BigNumber& BigNumber::operator/=(const BigNumber& other) {
    return *this = *this / other;
}

// The operand choice is by exponent, as saved amounts were always added: only the comparison
// operators look at values.
BigNumber operator+(const BigNumber& a, const BigNumber& b) {
    // The sum is the same computation either way round, so the operands are picked without a
    // branch (which random operands would mispredict half the time).
    bool aFirst = RawGreater(a, b);
    const BigNumber& high = aFirst ? a : b;
    const BigNumber& low = aFirst ? b : a;
    float scaled = low.coefficient_ * Pow1000(WrapSub(low.exponent_, high.exponent_));
    float sum = high.coefficient_ + scaled;
    // Already normal (the constructor would change nothing): most sums stay in [1, 1000).
    if (sum < 1000.0f && (sum >= 1.0f || high.exponent_ <= 0)) {
        BigNumber result;
        result.coefficient_ = sum;
        result.exponent_ = high.exponent_;
        return result;
    }
    return BigNumber(sum, high.exponent_);
}

BigNumber operator-(const BigNumber& a, const BigNumber& b) {
    if (RawGreater(a, b)) {
        float scaled = b.coefficient_ * Pow1000(WrapSub(b.exponent_, a.exponent_));
        float difference = a.coefficient_ - scaled;
        return BigNumber(difference, a.exponent_);
    }
    float scaled = a.coefficient_ * Pow1000(WrapSub(a.exponent_, b.exponent_));
    float difference = scaled - b.coefficient_;
    return BigNumber(difference, b.exponent_);
}

BigNumber operator*(const BigNumber& a, const BigNumber& b) {
    float product = a.coefficient_ * b.coefficient_;
    return BigNumber(product, WrapAdd(a.exponent_, b.exponent_));
}

BigNumber operator/(const BigNumber& a, const BigNumber& b) {
    if (b.coefficient_ == 0.0f && b.exponent_ == 0) {
        throw sys::DivideByZeroException();
    }
    float quotient = a.coefficient_ / b.coefficient_;
    return BigNumber(quotient, WrapSub(a.exponent_, b.exponent_));
}

BigNumber operator%(const BigNumber& a, const BigNumber& b) {
    if (a.exponent_ == b.exponent_) {
        return BigNumber(std::fmod(a.coefficient_, b.coefficient_), a.exponent_);
    }
    // Bring the divisor to the dividend's exponent so that this is the remainder of the values.
    float divisor = b.coefficient_ * Pow1000(WrapSub(b.exponent_, a.exponent_));
    return BigNumber(std::fmod(a.coefficient_, divisor), a.exponent_);
}

namespace {

// Appends in place, so that a display builds its suffix into the number text it returns.
void AppendExponentSuffix(std::string& out, std::int32_t exponent) {
    if (exponent <= 0) {
        return;
    }
    if (exponent < 12) {
        out += BigNumber::NaturalExponentStrings[exponent];
        return;
    }
    char letters[16];
    int start = 16;
    auto n = static_cast<std::uint32_t>(exponent - 12);
    do {
        letters[--start] = BigNumber::BaseChars[n % 26];
        n /= 26;
    } while (n != 0);
    out.append(letters + start, letters + 16);
}

} // namespace

std::string BigNumber::ExponentSuffix(std::int32_t exponent) {
    std::string suffix;
    AppendExponentSuffix(suffix, exponent);
    return suffix;
}

std::string BigNumber::ToString(bool hideDecimals) const {
    std::string text;
    if (hideDecimals || std::isnan(coefficient_) || coefficient_ >= 100.0f) {
        text = detail::FormatFloorPlain(coefficient_);
    } else if (coefficient_ < 10.0f) {
        text = exponent_ > 0 ? detail::FormatMaxDecimals(coefficient_, 2) : detail::FormatN0(coefficient_);
    } else {
        text = exponent_ > 0 ? detail::FormatMaxDecimals(coefficient_, 1) : detail::FormatN0(coefficient_);
    }
    AppendExponentSuffix(text, exponent_);
    return text;
}

std::string BigNumber::ToStringAlwaysShowDecimals() const {
    std::string text = detail::FormatMaxDecimals(coefficient_, 2);
    AppendExponentSuffix(text, exponent_);
    return text;
}

std::string BigNumber::ToInventoryItemString() const {
    if (exponent_ == 0) {
        return detail::FormatFloorPlain(coefficient_);
    }
    return ToString();
}

} // namespace Kavo::BigNumbers
