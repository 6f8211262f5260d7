/*
 * Checks how numbers, time spans and composite strings turn into text under a given culture. Most
 * tests are tables of value, format and expected text, with the culture passed in explicitly so
 * that the machine's settings do not matter. The invariant culture covers the format language
 * itself, while German, French and hand-altered cultures cover separators and percent patterns.
 * Formats that cannot be read must throw, and for composite strings the exact message counts too.
 * The last tests cover the arithmetic and limits of the time span type.
 */
#include "support/CultureScope.h"
#include "system/CultureInfo.h"
#include "system/Format.h"
#include "system/NumberFormatting.h"
#include "system/TimeSpan.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

const sys::CultureInfo& Inv() {
    return sys::CultureInfo::InvariantCulture();
}

struct Case {
    sys::Any value;
    const char* format;
    const char* expected;
};

// Runs a table in one culture. The checks are not fatal, so a broken rule shows all the rows it
// affects, each with its value, format and culture.
void ExpectAll(const sys::CultureInfo& culture, const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(sys::FormatValue(c.value, c.format, culture), c.expected)
            << "value " << c.value.ToString() << " format \"" << c.format << "\" culture '" << culture.Name()
            << "'";
    }
}

// Stands for an object argument: composite formatting has to take its text from ToString.
class Point : public sys::Object {
public:
    std::string ToString() const override { return "(1, 2)"; }
};

} // namespace

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. Rounding works on the decimal
// digits, not on the binary value: the double 1.005 lies slightly below 1.005, yet 0.## gives
// 1.01. A number that rounds to zero loses its minus sign, so -0.4 gives 0. Hexadecimal width
// follows the stored type: -1 has eight digits as an int and sixteen as an int64.
TEST(NumberFormatTest, InvariantStandardAndCustomFormats) {
    // In custom formats, # drops a zero digit that 0 would keep: 99.96 rounds to 100.0 and 0.#
    // prints 100. A comma after the last digit place divides by 1000, so 1234567 becomes 1234.567
    // and then 1,235K. The sections after semicolons serve negative numbers and zero. The negative
    // section gets no minus of its own, so -5 prints (5), and a value that rounds to zero takes
    // the third: -0.001 prints zero.
    ExpectAll(Inv(), {
                         {1234567, "N0", "1,234,567"},
                         {1234.5678, "N2", "1,234.57"},
                         {-1234.5f, "N1", "-1,234.5"},
                         {0.5f, "N0", "1"},
                         {1234.5678, "F", "1234.57"},
                         {3.14159f, "F3", "3.142"},
                         {-0.001, "F2", "0.00"},
                         {42, "D5", "00042"},
                         {-42, "D", "-42"},
                         {255, "X", "FF"},
                         {255, "x4", "00ff"},
                         {-1, "X", "FFFFFFFF"},
                         {std::int64_t{-1}, "X", "FFFFFFFFFFFFFFFF"},
                         {12345.6789, "E", "1.234568E+004"},
                         {0.000123, "e2", "1.23e-004"},
                         {12345.6789, "G4", "1.235E+04"},
                         {0.5, "P0", "50 %"},
                         {0.1234, "P1", "12.3 %"},
                         {-0.5, "P0", "-50 %"},
                         {1.5f, "0", "2"},
                         {2.5, "0", "3"},
                         {-2.5, "0", "-3"},
                         {-0.4, "0", "0"},
                         {1.25f, "0.#", "1.3"},
                         {1.0f, "0.#", "1"},
                         {1.005f, "0.##", "1.01"},
                         {1.005, "0.##", "1.01"},
                         {0.0f, "0.##", "0"},
                         {1234567, "#,0", "1,234,567"},
                         {1234.5, "#,##0.00", "1,234.50"},
                         {0.25f, "0%", "25%"},
                         {1234567, "#,##0,K", "1,235K"},
                         {5, "'n='0", "n=5"},
                         {5, "\\#0", "#5"},
                         {-5, "0;(0)", "(5)"},
                         {0, "0;(0);zero", "zero"},
                         {-0.001, "0.0;(0.0);zero", "zero"},
                         {1500, "0.0E+0", "1.5E+3"},
                         {7, "00.00", "07.00"},
                         {99.96f, "0.#", "100"},
                     });
}

// An empty format gives the fewest digits that read back as the same value in the value's own
// type: a float third needs eight, 0.1 + 0.2 as a double needs seventeen. Large and small numbers
// switch to an exponent: 1234567 is plain but 1e7f is 1E+07, and 0.0001 is plain but 0.00001 is
// 1E-05. NaN and the infinities ignore the number format, as N2 shows.
TEST(NumberFormatTest, DefaultTextIsShortestRoundTrip) {
    ExpectAll(Inv(), {
                         {0.1f, "", "0.1"},
                         {1.0f / 3.0f, "", "0.33333334"},
                         {0.1 + 0.2, "", "0.30000000000000004"},
                         {2.0f, "", "2"},
                         {-60.0, "", "-60"},
                         {1e7f, "", "1E+07"},
                         {1234567.0f, "", "1234567"},
                         {1e15, "", "1E+15"},
                         {0.0001, "", "0.0001"},
                         {0.00001, "", "1E-05"},
                         {3.4028235e38f, "", "3.4028235E+38"},
                         {-0.0, "", "0"},
                         {std::numeric_limits<double>::quiet_NaN(), "", "NaN"},
                         {std::numeric_limits<float>::infinity(), "", "Infinity"},
                         {-std::numeric_limits<float>::infinity(), "N2", "-Infinity"},
                         {123, "", "123"},
                     });
    EXPECT_EQ(sys::Any(0.1f).ToString(), "0.1");
    for (float f : {0.1f, 1.0f / 3.0f, 123456.79f, 1e-20f, 7e30f}) {
        // Compares for exact equality on purpose: one digit too few would read back as a
        // neighbouring float.
        EXPECT_EQ(std::stof(sys::ToString(f, "", Inv())), f);
    }
}

TEST(NumberFormatTest, PercentPatterns) {
    sys::CultureInfo culture;
    // The index in this table, and in the negative one below, is the pattern number itself, so the
    // order of the strings must not change.
    const char* positive[] = {"50 %", "50%", "%50", "% 50"};
    for (int p = 0; p < 4; ++p) {
        culture.NumberFormat().SetPercentPositivePattern(p);
        EXPECT_EQ(sys::ToString(0.5, "P0", culture), positive[p]) << p;
    }
    const char* negative[] = {"-50 %", "-50%",  "-%50",  "%-50",  "%50-",  "50-%",
                              "50%-",  "-% 50", "50 %-", "% 50-", "% -50", "50- %"};
    for (int p = 0; p < 12; ++p) {
        culture.NumberFormat().SetPercentNegativePattern(p);
        EXPECT_EQ(sys::ToString(-0.5f, "P0", culture), negative[p]) << p;
    }
    // Valid numbers run from 0 to 3 for positive and 0 to 11 for negative patterns; the first
    // value outside is refused when set, not later while formatting.
    EXPECT_THROW(culture.NumberFormat().SetPercentPositivePattern(4), sys::ArgumentOutOfRangeException);
    EXPECT_THROW(culture.NumberFormat().SetPercentNegativePattern(-1), sys::ArgumentOutOfRangeException);
}

TEST(NumberFormatTest, GermanAndFrenchCultures) {
    for (const char* name : {"de-DE", "fr-FR"}) {
        if (!sys::CultureInfo::Exists(name)) {
            // The skip returns from the test, so it must come before Get, which throws for a
            // culture it does not know.
            GTEST_SKIP() << "this machine's ICU has no data for " << name;
        }
    }
    sys::CultureInfo de = sys::CultureInfo::Get("de-DE");
    EXPECT_EQ(de.Name(), "de-DE");
    EXPECT_EQ(de.NumberFormat().NumberDecimalSeparator(), ",");
    EXPECT_EQ(de.NumberFormat().NumberGroupSeparator(), ".");
    ExpectAll(de, {
                      {1234567, "N0", "1.234.567"},
                      {1234.5678, "N2", "1.234,57"},
                      {1.005f, "0.##", "1,01"},
                      {12.5f, "", "12,5"},
                      {0.5, "P0", "50 %"},
                      {-1.5f, "0.0", "-1,5"},
                  });
    // Pattern 1 has no space before the sign: 0.25 gives 25% and -0.125 with one decimal gives
    // -12,5%, still with the German comma.
    de.NumberFormat().SetPercentPositivePattern(1);
    de.NumberFormat().SetPercentNegativePattern(1);
    EXPECT_EQ(sys::Format(de, "{0:P0} {1:P1}", 0.25f, -0.125), "25% -12,5%");

    // An underscore is accepted in the name and comes back as a hyphen.
    sys::CultureInfo fr = sys::CultureInfo::Get("fr_FR");
    EXPECT_EQ(fr.Name(), "fr-FR");
    const std::string group = fr.NumberFormat().NumberGroupSeparator();
    // ICU data differ in the French group separator, a narrow or an ordinary no-break space.
    // Either passes, and the expected text below is built from the one found.
    EXPECT_TRUE(group == "\u202F" || group == "\u00A0") << group;
    EXPECT_EQ(sys::ToString(1234567.25, "N2", fr), "1" + group + "234" + group + "567,25");
    EXPECT_EQ(sys::ToString(2.5f, "", fr), "2,5");
}

TEST(NumberFormatTest, UnknownCultureAndPosixLocales) {
    EXPECT_THROW(sys::CultureInfo::Get("xx-QQ"), sys::CultureNotFoundException);
    EXPECT_TRUE(sys::CultureInfo::FromPosixLocale("C").IsInvariant());
    EXPECT_TRUE(sys::CultureInfo::FromPosixLocale("POSIX").IsInvariant());
    EXPECT_TRUE(sys::CultureInfo::FromPosixLocale("").IsInvariant());
    EXPECT_TRUE(sys::CultureInfo::FromPosixLocale("C.UTF-8").IsInvariant());
    if (sys::CultureInfo::Exists("de-DE")) {
        // The encoding after the dot and the modifier after the at sign are dropped, and only
        // language and region choose the culture.
        EXPECT_EQ(sys::CultureInfo::FromPosixLocale("de_DE.UTF-8@euro").Name(), "de-DE");
    }
    EXPECT_EQ(Inv().Name(), "");
}

TEST(NumberFormatTest, CurrentCultureIsUsedByFormat) {
    sys::CultureInfo custom;
    custom.NumberFormat().SetNumberDecimalSeparator(",");
    // Must be a named local: a temporary would be destroyed at the end of its statement, before
    // the calls that rely on the current culture.
    testsupport::CultureScope scope(custom);
    EXPECT_EQ(sys::Format("{0}", 1.5f), "1,5");
    EXPECT_EQ(sys::ToString(2.25), "2,25");
}

// A positive alignment pads on the left and a negative one on the right: 42 in width 5 gets three
// spaces. Doubled braces are literal, so three opening braces are one literal brace and the start
// of an item. Null gives empty text. Width counts characters and not bytes: the accented letter
// takes two bytes in UTF-8 but still gets two spaces in width 3. A vector of Any is spread into
// the arguments and is not one argument itself.
TEST(CompositeFormatTest, ItemsAlignmentAndBraces) {
    auto point = sys::MakeRef<Point>();
    EXPECT_EQ(sys::Format(Inv(), "{0} and {1}", 1, "two"), "1 and two");
    EXPECT_EQ(sys::Format(Inv(), "[{0,5}] [{0,-5}]", 42), "[   42] [42   ]");
    EXPECT_EQ(sys::Format(Inv(), "{{{0}}}", 7), "{7}");
    EXPECT_EQ(sys::Format(Inv(), "{0:N0}|{1:0.#}", 12345, 2.25f), "12,345|2.3");
    EXPECT_EQ(sys::Format(Inv(), "{0}|{1}", nullptr, point), "|(1, 2)");
    EXPECT_EQ(sys::Format(Inv(), "{1}{0}", std::string_view("b"), 'a'), "ab");
    EXPECT_EQ(sys::Format(Inv(), "{0:hh\\:mm}", sys::TimeSpan(1, 2, 3)), "01:02");
    EXPECT_EQ(sys::Format(Inv(), "{0}", true), "True");
    EXPECT_EQ(sys::Format(Inv(), "{0,3}", "\u00e9"), "  \u00e9");
    std::vector<sys::Any> args{1, 2};
    EXPECT_EQ(sys::Format(Inv(), "{1}-{0}", args), "2-1");
    EXPECT_EQ(sys::Format("{0}{1}", args), "12");
}

TEST(CompositeFormatTest, MalformedFormatsAndMissingArguments) {
    const std::string malformed = "Input string was not in a correct format.";
    const std::string index = "Index (zero based) must be greater than or equal to zero and less than the "
                              "size of the argument list.";
    struct Bad {
        const char* format;
        const std::string* message;
    };
    // Each format gets the single argument 1, so index 0 is the only valid one. Broken syntax and
    // an index past the arguments throw the same type, and only the message tells them apart.
    for (const Bad& b : std::vector<Bad>{{"{", &malformed},
                                         {"}", &malformed},
                                         {"{0", &malformed},
                                         {"{a}", &malformed},
                                         {"{0,}", &malformed},
                                         {"{0,-}", &malformed},
                                         {"{0:N0", &malformed},
                                         {"x}y", &malformed},
                                         {"{1}", &index},
                                         {"{0} {2}", &index}}) {
        try {
            sys::Format(Inv(), b.format, 1);
            ADD_FAILURE() << "no exception for " << b.format;
        } catch (const sys::FormatException& e) {
            EXPECT_EQ(e.Message(), *b.message) << b.format;
        }
    }
    // D is for integers only, so a double is refused although the format is valid; Q is no format
    // for any number here.
    EXPECT_THROW(sys::ToString(1.5, "D2", Inv()), sys::FormatException);
    EXPECT_THROW(sys::ToString(1, "Q", Inv()), sys::FormatException);
}

// The standard formats differ in padding: g writes hours as 3 and the fraction as .6, G writes 03
// and seven digits. Only the standard ones show a minus; a negated span under hh and mm prints
// 03:04, so a caller who needs the sign must add it. In custom formats fff keeps trailing zeros
// and FFF drops them: 600 ms give 600 or 6. Literal characters need a backslash or quotes.
TEST(TimeSpanFormatTest, StandardAndCustomFormats) {
    sys::TimeSpan span(2, 3, 4, 5, 600); // 2 d 03:04:05.6
    struct T {
        sys::TimeSpan span;
        const char* format;
        const char* expected;
    };
    for (const T& t : std::vector<T>{
             {span, "c", "2.03:04:05.6000000"},
             {span, "", "2.03:04:05.6000000"},
             {sys::TimeSpan(0, 1, 2), "c", "00:01:02"},
             {-sys::TimeSpan(0, 1, 2), "c", "-00:01:02"},
             {span, "g", "2:3:04:05.6"},
             {span, "G", "2:03:04:05.6000000"},
             {span, "hh\\:mm\\:ss", "03:04:05"},
             {span, "d\\d\\ h\\h", "2d 3h"},
             {sys::TimeSpan(0, 7, 3), "m\\m\\ s\\s", "7m 3s"},
             {span, "mm\\:ss", "04:05"},
             {span, "%d", "2"},
             {span, "'in 'd' days'", "in 2 days"},
             {span, "ss\\.fff", "05.600"},
             {span, "ss\\.FFF", "05.6"},
             {-span, "hh\\:mm", "03:04"},
         }) {
        EXPECT_EQ(t.span.ToString(t.format, Inv()), t.expected) << t.format;
    }
    // A lone h is refused because a single custom letter needs a percent sign, as in %d above. The
    // others are an unknown letter, runs that are too long, an open quote, and an escape or
    // percent sign with nothing after it.
    for (const char* bad : {"h", "hhh", "x", "'open", "hh\\", "%", "fffffffff"}) {
        EXPECT_THROW(span.ToString(bad, Inv()), sys::FormatException) << bad;
    }
}

TEST(TimeSpanTest, ComponentsArithmeticAndLimits) {
    // 25.5 hours split into 1 day, 1 hour and 30 minutes, while the total counts the whole span:
    // 25.5 * 60 = 1530 minutes.
    sys::TimeSpan t = sys::TimeSpan::FromHours(25.5);
    EXPECT_EQ(t.Days(), 1);
    EXPECT_EQ(t.Hours(), 1);
    EXPECT_EQ(t.Minutes(), 30);
    EXPECT_DOUBLE_EQ(t.TotalMinutes(), 1530.0);
    EXPECT_EQ(sys::TimeSpan::FromSeconds(1.5) + sys::TimeSpan::FromMilliseconds(500),
              sys::TimeSpan::FromSeconds(2));
    // The components of a negative span are negative themselves: -90 minutes are -1 hour and -30
    // minutes, not -2 hours and 30.
    EXPECT_EQ((-sys::TimeSpan::FromMinutes(90)).Hours(), -1);
    EXPECT_EQ((-sys::TimeSpan::FromMinutes(90)).Minutes(), -30);
    EXPECT_EQ(sys::TimeSpan::FromDays(1).Ticks(), sys::TimeSpan::TicksPerDay);
    // A tick is 100 ns, so a sixtieth of a second is 166666.67 ticks, which rounds to the nearest
    // and is not cut off.
    EXPECT_EQ(sys::TimeSpan::FromSeconds(1.0 / 60.0).Ticks(), 166667);
    EXPECT_LT(sys::TimeSpan::Zero(), sys::TimeSpan::FromTicks(1));
    // Results out of range throw and never wrap round. NaN has no place on the scale at all and
    // gets an argument error instead.
    EXPECT_THROW(sys::TimeSpan::MaxValue() + sys::TimeSpan::FromTicks(1), sys::OverflowException);
    EXPECT_THROW(sys::TimeSpan::FromDays(1e20), sys::OverflowException);
    EXPECT_THROW(sys::TimeSpan::FromSeconds(std::nan("")), sys::ArgumentException);
    EXPECT_EQ(sys::TimeSpan::FromSeconds(90) * 2.0, sys::TimeSpan::FromMinutes(3));
}
