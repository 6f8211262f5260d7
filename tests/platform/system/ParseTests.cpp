/*
 * Pins down how text becomes integers, floating-point numbers and booleans, and which error each
 * kind of bad text gives. Text of the wrong shape throws FormatException, while well-formed text
 * whose value does not fit the type throws OverflowException. TryParse reports failure through its
 * return value instead.
 */
#include "system/CultureInfo.h"
#include "system/Parse.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

TEST(ParseTest, IntegersAcceptWhiteSpaceAndSignOnly) {
    EXPECT_EQ(sys::Parse<std::int32_t>(" 42 "), 42);
    EXPECT_EQ(sys::Parse<std::int32_t>("-2147483648"), INT32_MIN);
    EXPECT_EQ(sys::Parse<std::int32_t>("+7"), 7);
    EXPECT_EQ(sys::Parse<std::int64_t>("9223372036854775807"), INT64_MAX);
    // "1,000" fails here although the floating-point parser takes group separators.
    for (const char* bad : {"", "  ", "1,000", "1.0", "0x10", "12a", "- 1", "--1"}) {
        try {
            sys::Parse<std::int32_t>(bad);
            ADD_FAILURE() << bad;
        } catch (const sys::FormatException& e) {
            EXPECT_STREQ(e.what(), "Input string was not in a correct format.") << bad;
        }
    }
    // One above INT32_MAX. The text is a proper number, so the error is overflow, as it is for -1
    // read as unsigned.
    EXPECT_THROW(sys::Parse<std::int32_t>("2147483648"), sys::OverflowException);
    EXPECT_THROW(sys::Parse<std::int64_t>("-9223372036854775809"), sys::OverflowException);
    EXPECT_THROW(sys::Parse<std::uint32_t>("-1"), sys::OverflowException);
    // The 5 shows that a failed TryParse leaves its output untouched.
    std::int32_t out = 5;
    EXPECT_FALSE(sys::TryParse("x", out));
    EXPECT_EQ(out, 5);
    EXPECT_TRUE(sys::TryParse(" -3", out));
    EXPECT_EQ(out, -3);
}

TEST(ParseTest, FloatsAcceptSeparatorsExponentsAndSymbols) {
    struct Case {
        const char* text;
        double expected;
    };
    // 1e-400 is too small for a double and becomes 0, whereas 1e309 below is too large and throws.
    for (const Case& c :
         {Case{"1.5", 1.5}, Case{" -0.25 ", -0.25}, Case{"1,234.5", 1234.5}, Case{"1e+5", 1e5},
          Case{"2E-3", 2e-3}, Case{".5", 0.5}, Case{"5.", 5.0}, Case{"1e-400", 0.0}}) {
        EXPECT_DOUBLE_EQ(sys::Parse<double>(c.text), c.expected) << c.text;
    }
    EXPECT_EQ(sys::Parse<float>("0.1"), 0.1f);
    // 16777217 is 2^24 + 1, which a float cannot hold, so it rounds to the even neighbour.
    EXPECT_EQ(sys::Parse<float>("16777217"), 16777216.0f);
    EXPECT_TRUE(std::isnan(sys::Parse<float>("NaN")));
    EXPECT_EQ(sys::Parse<double>("-Infinity"), -INFINITY);
    for (const char* bad : {"", ".", "1.2.3", "e5", "1e", "1,5e", ",5", "abc"}) {
        EXPECT_THROW(sys::Parse<float>(bad), sys::FormatException) << bad;
    }
    EXPECT_THROW(sys::Parse<float>("1e39"), sys::OverflowException);
    EXPECT_THROW(sys::Parse<double>("1e309"), sys::OverflowException);
    float f = 0;
    EXPECT_TRUE(sys::TryParse("3.25", f));
    EXPECT_EQ(f, 3.25f);
}

TEST(ParseTest, GivenCultureUsesItsSeparators) {
    if (!sys::CultureInfo::Exists("de-DE")) {
        GTEST_SKIP() << "this machine's ICU has no data for de-DE";
    }
    auto de = sys::CultureInfo::Get("de-DE");
    // German text swaps the roles: the dot groups digits and the comma starts the fraction, so a
    // second comma is an error.
    EXPECT_DOUBLE_EQ(sys::Parse<double>("1.234,5", de), 1234.5);
    EXPECT_THROW(sys::Parse<double>("1,2,3", de), sys::FormatException);
}

TEST(ParseTest, BooleansIgnoreCaseAndWhiteSpace) {
    EXPECT_TRUE(sys::Parse<bool>("True"));
    EXPECT_TRUE(sys::Parse<bool>(" true "));
    EXPECT_FALSE(sys::Parse<bool>("FALSE"));
    try {
        sys::Parse<bool>("yes");
        ADD_FAILURE();
    } catch (const sys::FormatException& e) {
        EXPECT_STREQ(e.what(), "String was not recognized as a valid Boolean.");
    }
}
