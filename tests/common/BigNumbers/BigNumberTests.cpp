/*
 * Checks a number held as a float coefficient times 1000 to an integer exponent, from normalising
 * and arithmetic to ordering, parsing, display and conversion to int. Expected results are pairs
 * of coefficient and exponent, so the tests see the held form and not just the value: 1500 has to
 * be 1.5 at exponent 1. The display tests set a culture for their own scope, because ToString
 * depends on the current one. The last test compares sums with a direct computation bit by bit.
 */
#include "BigNumbers/BigNumber.h"
#include "support/CultureScope.h"
#include "system/CultureInfo.h"
#include "system/Exceptions.h"

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using Kavo::BigNumbers::BigNumber;

namespace {

struct Pair {
    float c;
    int e;
};

// Compares the coefficient within float tolerance and the exponent exactly. A NaN coefficient
// would fail here, so the tests check it with isnan.
void ExpectIs(const BigNumber& n, Pair p) {
    EXPECT_FLOAT_EQ(n.Coefficient(), p.c) << "exponent " << n.Exponent();
    EXPECT_EQ(n.Exponent(), p.e) << "coefficient " << n.Coefficient();
}

BigNumber Make(Pair p) {
    return BigNumber(p.c, p.e);
}

// From 1000 up the coefficient is divided: 1e9 becomes 1 at exponent 3. Below 1 it is multiplied
// only while the exponent is above 0: 0.5 at 2 becomes 500 at 1, but 0.25 at 0 stays. A negative
// coefficient counts as below 1, so -5 at 1 ends as -5000 at 0, and zero at 5 goes down to
// exponent 0.
TEST(BigNumberTest, NormalisesIntoItsOneForm) {
    struct Case {
        Pair in, out;
    } cases[] = {
        {{1500, 0}, {1.5f, 1}}, {{0.5f, 2}, {500, 1}}, {{0, 5}, {0, 0}},     {{0.25f, 0}, {0.25f, 0}},
        {{-5, 1}, {-5000, 0}},  {{5, -1}, {5, -1}},    {{5000, -1}, {5, 0}}, {{999.9f, 0}, {999.9f, 0}},
        {{1e9f, 0}, {1, 3}},    {{0.001f, 3}, {1, 2}}, {{0, -2}, {0, -2}},
    };
    for (const auto& c : cases) {
        ExpectIs(Make(c.in), c.out);
    }
    BigNumber nan(NAN, 3);
    EXPECT_TRUE(std::isnan(nan.Coefficient()));
    EXPECT_EQ(nan.Exponent(), 3);
    ExpectIs(BigNumber(7), {7, 0});
    ExpectIs(BigNumber(2500.0f), {2.5f, 1});
}

// Dividing infinity by 1000 never brings it below 1000: these must finish.
TEST(BigNumberTest, InfiniteCoefficientsDoNotHangNormalisation) {
    BigNumber up(INFINITY, 2);
    EXPECT_TRUE(std::isinf(up.Coefficient()));
    EXPECT_EQ(up.Exponent(), 2);
    // Negative infinity goes down to exponent 0 like the other negative coefficients, even from
    // 2000000000, and so does the zero at the end of this test.
    BigNumber down(-INFINITY, 2000000000);
    EXPECT_TRUE(std::isinf(down.Coefficient()));
    EXPECT_EQ(down.Exponent(), 0);
    EXPECT_TRUE(std::isinf(BigNumber(500, 0).Pow(20).Coefficient()));
    // Infinite, so this text is not split into thousands: 39 = 3 * 13 would have given 1 at
    // exponent 13.
    EXPECT_TRUE(std::isinf(BigNumber::Parse("1e39").Coefficient()));
    // Zero at exponent -1 keeps that exponent and is not the Zero() that makes division throw, so
    // the result is infinity.
    EXPECT_TRUE(std::isinf((BigNumber(1, 0) / BigNumber(0, -1)).Coefficient()));
    ExpectIs(BigNumber(0, 2000000000), {0, 0});
}

TEST(BigNumberTest, Arithmetic) {
    // The operand with the smaller exponent is scaled to the larger: 1 at 1 plus 1 at 0 is 1.001
    // at 1, and over a gap of 20 the small one vanishes. 999 + 1 reaches 1000 and becomes 1 at 1,
    // while 5 / 2000 stays 2.5 at -1.
    struct Case {
        const char* op;
        Pair a, b, out;
    } cases[] = {
        {"-", {5, 1}, {10, 1}, {-5000, 0}}, {"+", {1, 1}, {1, 0}, {1.001f, 1}},
        {"+", {1, 0}, {1, 1}, {1.001f, 1}}, {"+", {1, 20}, {1, 0}, {1, 20}},
        {"/", {5, 0}, {2, 1}, {2.5f, -1}},  {"*", {2, 1}, {3, 2}, {6, 3}},
        {"*", {500, 1}, {4, 0}, {2, 2}},    {"-", {2, 2}, {1, 1}, {1.999f, 2}},
        {"-", {1, 1}, {1, 1}, {0, 0}},      {"+", {999, 0}, {1, 0}, {1, 1}},
        {"%", {7, 1}, {2, 1}, {1, 1}},      {"%", {5, 0}, {2, 1}, {5, 0}},
    };
    for (const auto& c : cases) {
        BigNumber a = Make(c.a), b = Make(c.b), r;
        switch (c.op[0]) {
        case '+':
            r = a + b;
            break;
        case '-':
            r = a - b;
            break;
        case '*':
            r = a * b;
            break;
        case '/':
            r = a / b;
            break;
        default:
            r = a % b;
            break;
        }
        SCOPED_TRACE(c.op);
        ExpectIs(r, c.out);
    }
    EXPECT_THROW(BigNumber(3, 2) / BigNumber::Zero(), sys::DivideByZeroException);
    BigNumber n(999, 0);
    ++n;
    ExpectIs(n, {1, 1});
    n--;
    ExpectIs(n, {999, 0});
    ExpectIs(BigNumber::Abs(BigNumber(-5, 1)), {5, 1});
    ExpectIs(BigNumber(2, 1).Pow(3), {8, 3});
    ExpectIs(BigNumber(2, 1).Pow(0), {1, 0});
    ExpectIs(BigNumber(4, 2).Pow(0.5f), {2, 1});
    ExpectIs(BigNumber(1, 1).Pow(0.5f), {31.622776f, 0});
    ExpectIs(BigNumber::Lerp(0, 2000, 0.75f), {1.5f, 1});
    // A factor of 2 is clamped to 1: the end value 3000 comes back, not 5000.
    ExpectIs(BigNumber::Lerp(BigNumber(1, 1), BigNumber(3, 1), 2.0f), {3, 1});
}

TEST(BigNumberTest, ComparesByExponentThenCoefficient) {
    BigNumber neg(-5000, 0), three(3, 0), thousand(1, 1);
    EXPECT_TRUE(neg < three);
    EXPECT_TRUE(three < thousand);
    EXPECT_TRUE(thousand > neg);
    EXPECT_TRUE(three >= BigNumber(3, 0));
    EXPECT_TRUE(three <= BigNumber(3, 0));
    EXPECT_EQ(thousand.CompareTo(three), 1);
    EXPECT_EQ(three.CompareTo(thousand), -1);
    EXPECT_EQ(three.CompareTo(BigNumber(3, 0)), 0);
    EXPECT_EQ(BigNumber(NAN, 0).CompareTo(BigNumber(NAN, 0)), 0);
    EXPECT_EQ(BigNumber(NAN, 0).CompareTo(three), -1);
    EXPECT_TRUE(BigNumber(1.5f, 1) == BigNumber(1500));
    EXPECT_TRUE(BigNumber(1.5f, 1) != BigNumber(1501));
    EXPECT_TRUE(BigNumber(1.5f, 1).Equals(sys::Any(BigNumber(1500))));
    // A boxed int is another type, so it is unequal although the value matches.
    EXPECT_FALSE(BigNumber(1.5f, 1).Equals(sys::Any(1500)));
}

// Values held at exponent 0 or below are ordered by what they are worth, not by exponent.
TEST(BigNumberTest, ComparesSmallValuesAcrossNonPositiveExponents) {
    // 5 at -1 is worth 0.005, so it lies above 0.001 at 0 and below 0.25 at 0. Going by the
    // exponent alone would put 0.001 on top.
    struct Case {
        Pair small, other; // small < other by value
    } cases[] = {
        {{0.001f, 0}, {5, -1}}, {{0, 0}, {5, -1}},     {{-5000, 0}, {5, -1}},
        {{-5000, 0}, {-5, -1}}, {{5, -1}, {0.25f, 0}}, {{0.001f, -1}, {5, -2}},
    };
    for (const auto& c : cases) {
        BigNumber a = Make(c.small), b = Make(c.other);
        SCOPED_TRACE(::testing::Message() << a.Coefficient() << "e" << a.Exponent());
        EXPECT_TRUE(a < b);
        EXPECT_FALSE(a > b);
        EXPECT_TRUE(b > a);
        EXPECT_FALSE(b < a);
        EXPECT_EQ(a.CompareTo(b), -1);
        EXPECT_EQ(b.CompareTo(a), 1);
    }
    // Equality stays exact field equality.
    EXPECT_FALSE(BigNumber(0.5f, 0) == BigNumber(500, -1));
}

// One value held in two forms: every ordering operator agrees with CompareTo, equality stays exact.
TEST(BigNumberTest, OrderingOperatorsAgreeWithCompareToOnOneValueInTwoForms) {
    const std::pair<Pair, Pair> cases[] = {
        {{500, -1}, {0.5f, 0}},
        {{250, -2}, {0.25f, -1}},
        {{-125, -1}, {-0.125f, 0}},
    };
    for (const auto& [first, second] : cases) {
        BigNumber a = Make(first), b = Make(second);
        SCOPED_TRACE(::testing::Message() << a.Coefficient() << "e" << a.Exponent());
        // Both orders are tried. On a tie Max and Min return the second argument in the form it is
        // held, so swapping the arguments changes the expected result.
        for (const auto& [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
            EXPECT_EQ(x.CompareTo(y), 0);
            EXPECT_TRUE(x <= y);
            EXPECT_TRUE(x >= y);
            EXPECT_FALSE(x < y);
            EXPECT_FALSE(x > y);
            EXPECT_FALSE(x == y);
            ExpectIs(BigNumber::Max(x, y), {y.Coefficient(), y.Exponent()});
            ExpectIs(BigNumber::Min(x, y), {y.Coefficient(), y.Exponent()});
        }
    }
}

// A NaN coefficient is the smallest for Max and Min as it is for CompareTo.
TEST(BigNumberTest, MaxAndMinTreatNaNAsSmallest) {
    BigNumber one(1, 0), nan(NAN, 0);
    for (const auto& [x, y] : {std::pair{one, nan}, std::pair{nan, one}}) {
        ExpectIs(BigNumber::Max(x, y), {1, 0});
        EXPECT_TRUE(std::isnan(BigNumber::Min(x, y).Coefficient()));
        EXPECT_EQ(BigNumber::Max(x, y).CompareTo(BigNumber::Min(x, y)), 1);
    }
    EXPECT_TRUE(one >= nan);
    EXPECT_TRUE(nan <= one);
}

TEST(BigNumberTest, MaxAndMinGiveTheSecondOnTies) {
    // The two zeros compare as equal, so the sign bit shows which argument came back.
    BigNumber plusZero(0.0f, 0), minusZero(-0.0f, 0);
    EXPECT_TRUE(std::signbit(BigNumber::Max(plusZero, minusZero).Coefficient()));
    EXPECT_FALSE(std::signbit(BigNumber::Min(minusZero, plusZero).Coefficient()));
    EXPECT_EQ(BigNumber::Max(BigNumber(1, 1), BigNumber(2, 0)), BigNumber(1, 1));
    EXPECT_EQ(BigNumber::Min(BigNumber(1, 1), BigNumber(2, 0)), BigNumber(2, 0));
    std::vector<BigNumber> none;
    EXPECT_EQ(BigNumber::Max(none), BigNumber(0, 0));
    EXPECT_EQ(BigNumber::Min(none), BigNumber(0, 0));
    std::vector<BigNumber> values{BigNumber(3, 0), minusZero, BigNumber(2, 1), plusZero, BigNumber(2, 1)};
    EXPECT_EQ(BigNumber::Max(values), BigNumber(2, 1));
    // Over a list the first of equal smallest values is kept, unlike in the two-argument form:
    // minusZero stands before plusZero and is the one returned.
    EXPECT_TRUE(std::signbit(BigNumber::Min(values).Coefficient()));
}

TEST(BigNumberTest, Parses) {
    // With E+ the power of ten is split into thousands and a rest, rounding down: 4 is 3 * 1 + 1,
    // giving 10 at 1, and -5 is 3 * -2 + 1, giving 10 at -2. Outer spaces and grouping commas are
    // accepted.
    struct Case {
        const char* text;
        Pair out;
    } cases[] = {
        {"2.5E+6", {2.5f, 2}}, {"1.5E+3", {1.5f, 1}}, {"1E+4", {10, 1}},    {"2E+2", {200, 0}},
        {"1E+-5", {10, -2}},   {"1500", {1.5f, 1}},   {"1e+5", {100, 1}},   {" 1,000.5 ", {1.0005f, 1}},
        {"-3", {-3, 0}},       {"+.5", {0.5f, 0}},    {" 7 E+ 3 ", {7, 1}}, {"0", {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ExpectIs(BigNumber::Parse(c.text), c.out);
    }
    for (const char* bad :
         {"1E+5E+6", "abc", "", " ", "E+5", "1E+", "1.5x", "1e", "1..2", ",5", "1E+2.5", "--1"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(BigNumber::Parse(bad), sys::FormatException);
    }
    // Well formed but outside the 32-bit range, hence a different exception. The smallest int in
    // the next line still fits: -2147483648 is 3 * -715827883 + 1.
    EXPECT_THROW(BigNumber::Parse("1E+3000000000"), sys::OverflowException);
    ExpectIs(BigNumber::Parse("1E+-2147483648"), {10, -715827883});
}

TEST(BigNumberTest, SuffixLadder) {
    // From 12 on the suffix is the exponent minus 12 in base 26, with A as digit 0. 37 gives 25,
    // so Z; 38 gives 26, digits 1 and 0, so BA and not AA; 688 gives 676, so BAA.
    struct Case {
        int exponent;
        const char* suffix;
    } cases[] = {{-3, ""},  {0, ""},    {1, "k"},   {2, "m"},     {3, "b"},
                 {4, "tr"}, {10, "no"}, {11, "dc"}, {12, "A"},    {13, "B"},
                 {37, "Z"}, {38, "BA"}, {39, "BB"}, {688, "BAA"}, {689, "BAB"}};
    for (const auto& c : cases) {
        EXPECT_EQ(BigNumber::ExponentSuffix(c.exponent), c.suffix) << c.exponent;
    }
    EXPECT_EQ(BigNumber(2, 37).ToString(), "2Z");
}

struct DisplayCase {
    Pair value;
    const char* invariant;
    const char* german;
};

// With a suffix, decimals shrink as the number grows: 1.01k, 12.4k, 123k. Without one none are
// shown: 99.7 is rounded to 100 and 0.5 to 1, but 150.7 is cut to 150. Negative thousands stay at
// exponent 0, so -5000 shows a group separator instead of a suffix.
const DisplayCase KDisplay[] = {
    {{1000, 0}, "1k", "1k"},
    {{1500, 0}, "1.5k", "1,5k"},
    {{12345, 0}, "12.3k", "12,3k"},
    {{123456, 0}, "123k", "123k"},
    {{5.678f, 0}, "6", "6"},
    {{99.7f, 0}, "100", "100"},
    {{150.7f, 0}, "150", "150"},
    {{2.5f, 13}, "2.5B", "2,5B"},
    {{0, 0}, "0", "0"},
    {{99.96f, 0}, "100", "100"},
    {{-5000, 0}, "-5,000", "-5.000"},
    {{1.005f, 1}, "1.01k", "1,01k"},
    {{0.25f, 0}, "0", "0"},
    {{0.5f, 0}, "1", "1"},
    {{12.35f, 1}, "12.4k", "12,4k"},
};

TEST(BigNumberTest, DisplaysInTheInvariantCulture) {
    testsupport::CultureScope invariant("");
    for (const auto& c : KDisplay) {
        EXPECT_EQ(Make(c.value).ToString(), c.invariant);
    }
    // The flag rounds toward negative infinity: 1.99k becomes 1k, and -2.5 becomes -3.
    EXPECT_EQ(BigNumber(1.99f, 1).ToString(true), "1k");
    EXPECT_EQ(BigNumber(-2.5f, 0).ToString(true), "-3");
    EXPECT_EQ(BigNumber(150.25f, 1).ToStringAlwaysShowDecimals(), "150.25k");
    EXPECT_EQ(BigNumber(3.5f, 0).ToStringAlwaysShowDecimals(), "3.5");
    EXPECT_EQ(BigNumber(999.9f, 0).ToInventoryItemString(), "999");
    EXPECT_EQ(BigNumber(1.5f, 1).ToInventoryItemString(), "1.5k");
}

TEST(BigNumberTest, DisplaysWithTheCurrentCulturesSeparators) {
    testsupport::CultureScope german("de-DE");
    for (const auto& c : KDisplay) {
        EXPECT_EQ(Make(c.value).ToString(), c.german);
    }
    EXPECT_EQ(BigNumber(150.25f, 1).ToStringAlwaysShowDecimals(), "150,25k");
    // Data is parsed in the invariant culture whatever the current one is.
    EXPECT_EQ(BigNumber::Parse("1.5"), BigNumber(1.5f, 0));
}

TEST(BigNumberTest, ConvertsToWholeNumbers) {
    // RoundToInt takes halves to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Values past the
    // int range stop at its ends, and NaN gives 0.
    struct Case {
        Pair value;
        int floor, ceil, round;
    } cases[] = {
        {{2.5f, 0}, 2, 3, 2},
        {{3.5f, 0}, 3, 4, 4},
        {{-2.5f, 0}, -3, -2, -2},
        {{0.5f, 0}, 0, 1, 0},
        {{1.5f, 0}, 1, 2, 2},
        {{1.5f, 1}, 1500, 1500, 1500},
        {{5, 5}, INT_MAX, INT_MAX, INT_MAX},
        {{-5e20f, 0}, INT_MIN, INT_MIN, INT_MIN},
        // Beyond the float range: positive infinity saturates to the largest integer.
        {{5, 13}, INT_MAX, INT_MAX, INT_MAX},
        {{NAN, 0}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        BigNumber n = Make(c.value);
        SCOPED_TRACE(::testing::Message() << c.value.c << "e" << c.value.e);
        EXPECT_EQ(n.FloorToInt(), c.floor);
        EXPECT_EQ(n.CeilToInt(), c.ceil);
        EXPECT_EQ(n.RoundToInt(), c.round);
    }
    EXPECT_EQ(BigNumber(-INFINITY, 0).FloorToInt(), INT_MIN);
    EXPECT_FLOAT_EQ(BigNumber(1.5f, 2).ToFloat(), 1.5e6f);
}

} // namespace

// Sums and differences across every exponent gap a float can scale by, and past it, are the same
// bit for bit as scaling by the power of 1000 computed in double and narrowed.
TEST(BigNumberTest, SumsAcrossExponentGapsMatchTheDirectPowerBitForBit) {
    // The second exponent runs from 0 to 60. From a gap of 16 the power, 1e-48 or less, narrows to
    // 0 as a float, so the operand with the higher exponent must come back unchanged.
    for (std::int32_t gap = -30; gap <= 30; ++gap) {
        const BigNumber big(123.456f, 30);
        const BigNumber small(7.89f, 30 + gap);
        const BigNumber& high = gap > 0 ? small : big;
        const BigNumber& low = gap > 0 ? big : small;
        const auto power =
            static_cast<float>(std::pow(1000.0, static_cast<double>(low.Exponent() - high.Exponent())));
        // Added in this fixed order whatever the sign of the gap, so the result must not depend on
        // which side has the higher exponent.
        const BigNumber sum = big + small;
        const BigNumber expected(high.Coefficient() + low.Coefficient() * power, high.Exponent());
        EXPECT_EQ(std::bit_cast<std::uint32_t>(sum.Coefficient()),
                  std::bit_cast<std::uint32_t>(expected.Coefficient()))
            << gap;
        EXPECT_EQ(sum.Exponent(), expected.Exponent()) << gap;
        const BigNumber difference = high - low;
        const BigNumber expectedDifference(high.Coefficient() - low.Coefficient() * power, high.Exponent());
        EXPECT_EQ(std::bit_cast<std::uint32_t>(difference.Coefficient()),
                  std::bit_cast<std::uint32_t>(expectedDifference.Coefficient()))
            << gap;
    }
}
