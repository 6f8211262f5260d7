/*
 * Checks time values with offsets, GUID text and seeded random numbers. The time tests compare
 * instants, clock readings and offsets separately, because two values can be the same instant and
 * still differ in the other two. Tests that depend on the local zone change the TZ variable of the
 * whole process through a scope object, and one test swaps the clock, so both must be put back
 * before the next test runs.
 */
#include "system/DateTimeOffset.h"
#include "system/Exceptions.h"
#include "system/Guid.h"
#include "system/Random.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <stdlib.h>
#include <string>
#include <time.h>

namespace {

// Sets TZ for one test and puts the previous value back.
class ZoneScope {
public:
    // The old value is copied into a string before setenv runs, since the pointer from getenv may
    // not survive a change to the environment.
    explicit ZoneScope(const char* zone) {
        if (const char* old = getenv("TZ")) {
            previous_ = old;
        }
        setenv("TZ", zone, 1);
        // The C library keeps its own zone data, and tzset makes it read the new TZ.
        tzset();
    }
    ~ZoneScope() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    // Empty when TZ was not set at all, which differs from TZ set to an empty string, so the
    // destructor unsets the variable in that case.
    std::optional<std::string> previous_;
};

sys::TimeSpan Hours(double h) {
    return sys::TimeSpan::FromHours(h);
}

} // namespace

TEST(DateTimeOffsetTest, ComparesAndSubtractsByInstant) {
    sys::DateTimeOffset utc(2023, 5, 1, 22, 0, 0, sys::TimeSpan::Zero());
    // Midnight on 2 May at +02:00 is 22:00 UTC on 1 May, so the two are equal as instants.
    // EqualsExact also looks at the offset, and Date gives the day on each value's own clock.
    sys::DateTimeOffset plusTwo(2023, 5, 2, 0, 0, 0, Hours(2));
    EXPECT_EQ(utc, plusTwo);
    EXPECT_FALSE(utc.EqualsExact(plusTwo));
    EXPECT_EQ(utc.Date(), sys::DateTime(2023, 5, 1));
    EXPECT_EQ(plusTwo.Date(), sys::DateTime(2023, 5, 2));
    EXPECT_EQ(plusTwo.ToOffset(Hours(-7)).Hour(), 15);
    EXPECT_EQ(plusTwo.ToUniversalTime().ClockDateTime(), sys::DateTime(2023, 5, 1, 22, 0, 0));
    EXPECT_EQ(plusTwo.AddSeconds(90) - utc, sys::TimeSpan::FromSeconds(90));
    EXPECT_LT(utc, utc.AddDays(1));
    EXPECT_EQ(utc.AddDays(1) - utc, Hours(24));
    // February 2024 has no day 31, so the day is cut to the last one, 29.
    EXPECT_EQ(sys::DateTimeOffset(2024, 1, 31, 12, 0, 0, Hours(0)).AddMonths(1).Day(), 29);
    EXPECT_EQ(utc.GetDayOfWeek(), sys::DayOfWeek::Monday);
    EXPECT_THROW(sys::DateTimeOffset(2023, 2, 29, 0, 0, 0, Hours(0)), sys::ArgumentOutOfRangeException);
    EXPECT_THROW(sys::DateTimeOffset(2023, 1, 1, 0, 0, 0, Hours(15)), sys::ArgumentOutOfRangeException);
}

TEST(DateTimeOffsetTest, UnixTimeAndRoundTripText) {
    auto epoch = sys::DateTimeOffset::FromUnixTimeSeconds(0);
    EXPECT_EQ(epoch.Year(), 1970);
    EXPECT_EQ(sys::DateTimeOffset::FromUnixTimeMilliseconds(1500).ToUnixTimeSeconds(), 1);
    // Rounds down, not toward zero: -1.5 s becomes -2, just as 1.5 s becomes 1.
    EXPECT_EQ(sys::DateTimeOffset::FromUnixTimeMilliseconds(-1500).ToUnixTimeSeconds(), -2);
    // Midnight at +01:00 is 23:00 UTC the day before, so the result is 3600 s less than 1672531200
    // s, the start of 2023 in UTC.
    EXPECT_EQ(sys::DateTimeOffset(2023, 1, 1, 0, 0, 0, Hours(1)).ToUnixTimeMilliseconds(), 1672527600000);

    // One tick is 100 ns, so 250 ms and one tick fill all seven decimals of the text, .2500001.
    // Losing a single tick on the way through Parse would fail the exact comparison.
    sys::DateTimeOffset moment = sys::DateTimeOffset(2023, 5, 1, 22, 30, 15, 250, Hours(-5.5)).AddTicks(1);
    std::string text = moment.ToString("o");
    EXPECT_EQ(text, "2023-05-01T22:30:15.2500001-05:30");
    sys::DateTimeOffset back = sys::DateTimeOffset::Parse(text);
    EXPECT_TRUE(back.EqualsExact(moment));
    EXPECT_EQ(sys::DateTimeOffset::Parse("2023-05-01T22:00:00Z").Offset(), sys::TimeSpan::Zero());
    EXPECT_EQ(sys::DateTimeOffset::Parse("2023-05-01T22:00:00.5+02:00").Millisecond(), 500);
    EXPECT_EQ(moment.ToString(), "05/01/2023 22:30:15 -05:30");
    // Besides plain nonsense, these have a month 13, no time part, and an offset with a single
    // digit.
    for (const char* bad : {"", "2023-13-01T00:00:00Z", "2023-05-01", "2023-05-01T22:00:00+2", "nonsense"}) {
        EXPECT_FALSE(sys::DateTimeOffset::TryParse(bad).has_value()) << bad;
    }
    EXPECT_THROW(sys::DateTimeOffset::Parse("x"), sys::FormatException);
}

TEST(DateTimeOffsetTest, ClockSeamDrivesUtcNowAndNow) {
    ZoneScope zone("Asia/Tokyo");
    sys::DateTimeOffset fixed(2023, 1, 1, 12, 0, 0, sys::TimeSpan::Zero());
    // The lambda refers to the local variable, so ResetClock has to run before the test returns,
    // or later calls would read a dead object.
    sys::DateTimeOffset::SetClock([&] { return fixed; });
    EXPECT_TRUE(sys::DateTimeOffset::UtcNow().EqualsExact(fixed));
    // Tokyo is nine hours ahead all year, so 12:00 UTC reads 21:00 there.
    EXPECT_EQ(sys::DateTimeOffset::Now().Offset(), Hours(9));
    EXPECT_EQ(sys::DateTimeOffset::Now().Hour(), 21);
    sys::DateTimeOffset::ResetClock();
    EXPECT_GT(sys::DateTimeOffset::UtcNow().Year(), 2020);
}

TEST(DateTimeOffsetTest, NextLocalMidnightAcrossZonesAndSummerTime) {
    struct Case {
        const char* zone;
        sys::DateTimeOffset now; // given in UTC
        // Elapsed time, not a difference of clock readings, so a day with a clock change gives 23
        // or 25 hours.
        sys::TimeSpan untilMidnight;
        // The offset in force at the midnight reached, which can differ from the one at the
        // starting moment.
        sys::TimeSpan midnightOffset;
    };
    auto utc = [](int y, int mo, int d, int h, int mi, int s) {
        return sys::DateTimeOffset(y, mo, d, h, mi, s, sys::TimeSpan::Zero());
    };
    // For example, 08:00 UTC on 12 March is 00:00 at -08:00 in Los Angeles. The next midnight is
    // at -07:00, which is 07:00 UTC on 13 March, 23 hours later.
    const Case cases[] = {
        // Ordinary days: 30 s before midnight, and exactly at midnight a whole day.
        {"UTC", utc(2023, 6, 1, 23, 59, 30), sys::TimeSpan::FromSeconds(30), Hours(0)},
        {"UTC", utc(2023, 6, 1, 0, 0, 0), Hours(24), Hours(0)},
        // Los Angeles springs forward on 12 March 2023 and falls back on 5 November.
        {"America/Los_Angeles", utc(2023, 3, 12, 8, 0, 0), Hours(23), Hours(-7)},  // local 00:00 PST
        {"America/Los_Angeles", utc(2023, 11, 5, 7, 0, 0), Hours(25), Hours(-8)},  // local 00:00 PDT
        {"America/Los_Angeles", utc(2023, 3, 11, 20, 0, 0), Hours(12), Hours(-8)}, // local 12:00
        // Sydney springs forward on 1 October 2023 (AEST +10 to AEDT +11).
        {"Australia/Sydney", utc(2023, 9, 30, 14, 0, 0), Hours(23), Hours(11)},
        {"Australia/Sydney", utc(2023, 4, 1, 13, 0, 0), Hours(25), Hours(10)}, // falls back 2 April
        // Santiago's clocks jump from 00:00 to 01:00 on 3 September 2023: that day starts at 01:00 -03,
        // which is still 24 hours after the 00:00 -04 that began 2 September.
        {"America/Santiago", utc(2023, 9, 2, 4, 0, 0), Hours(24), Hours(-3)},
    };
    for (const Case& c : cases) {
        // The zone must be in place before ToLocalTime, and it is put back at the end of each
        // pass.
        ZoneScope zone(c.zone);
        sys::DateTimeOffset local = c.now.ToLocalTime();
        sys::DateTimeOffset midnight = sys::DateTimeOffset::NextLocalMidnight(local);
        EXPECT_EQ(midnight - local, c.untilMidnight) << c.zone << " " << local.ToString("o");
        // Needs its own check because equality and subtraction look at the instant alone.
        EXPECT_EQ(midnight.Offset(), c.midnightOffset) << c.zone;
        EXPECT_EQ(midnight.Date(), local.Date().AddDays(1)) << c.zone;
        // The same instant given at another offset reaches the same local midnight.
        EXPECT_EQ(sys::DateTimeOffset::NextLocalMidnight(c.now), midnight) << c.zone;
    }
    {
        ZoneScope zone("America/Santiago");
        // 00:00 does not exist on this date, so the day begins at the first moment that does,
        // 01:00.
        auto start = sys::DateTimeOffset::StartOfLocalDay(sys::DateTime(2023, 9, 3));
        EXPECT_EQ(start.ClockDateTime(), sys::DateTime(2023, 9, 3, 1, 0, 0));
    }
}

TEST(DateTimeOffsetTest, NextUtcMidnightIgnoresTheLocalZone) {
    // Zone names of this family carry the opposite sign to the usual one, so GMT-3 is ahead of
    // UTC.
    ZoneScope zone("Etc/GMT-3"); // UTC+3
    // The local clock reads 01:00 on 2 June, so UTC midnight is 2 hours away and the local one 23.
    sys::DateTimeOffset now = sys::DateTimeOffset(2023, 6, 1, 22, 0, 0, sys::TimeSpan::Zero()).ToLocalTime();
    EXPECT_EQ(now.Offset(), Hours(3));
    EXPECT_EQ(sys::DateTimeOffset::NextUtcMidnight(now) - now, Hours(2));
    EXPECT_EQ(sys::DateTimeOffset::NextLocalMidnight(now) - now, Hours(23));
}

TEST(GuidTest, NewGuidIsVersionFourAndTextRoundTrips) {
    std::set<sys::Guid> seen;
    for (int i = 0; i < 50; ++i) {
        sys::Guid g = sys::Guid::NewGuid();
        std::string text = g.ToString();
        ASSERT_EQ(text.size(), 36u);
        // Position 14 opens the third group and holds the version digit. Position 19 opens the
        // fourth, whose top two bits are fixed at binary 10, leaving 8, 9, a or b.
        EXPECT_EQ(text[14], '4');
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos);
        EXPECT_EQ(text.find_first_not_of("0123456789abcdef-"), std::string::npos);
        EXPECT_EQ(sys::Guid::Parse(text), g);
        seen.insert(g);
    }
    EXPECT_EQ(seen.size(), 50u);
    EXPECT_EQ(sys::Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
    // Parse takes surrounding spaces, braces and capitals, while ToString writes lower case.
    sys::Guid g = sys::Guid::Parse(" {0F8FAD5B-D9CB-469F-A165-70867728950E} ");
    EXPECT_EQ(g.ToString(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(g.ToString("N"), "0f8fad5bd9cb469fa16570867728950e");
    EXPECT_EQ(sys::Guid::Parse("0f8fad5bd9cb469fa16570867728950e"), g);
    EXPECT_EQ(std::hash<sys::Guid>()(g), std::hash<sys::Guid>()(sys::Guid::Parse(g.ToString("P"))));
    // After the empty text come one digit too few, an underscore in place of a hyphen, and a
    // letter that is not hexadecimal.
    for (const char* bad : {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5b-d9cb-469f-a165_70867728950e",
                            "zf8fad5bd9cb469fa16570867728950e"}) {
        EXPECT_THROW(sys::Guid::Parse(bad), sys::FormatException) << bad;
    }
}

TEST(RandomTest, SameSeedSameSequenceAndRangesHold) {
    sys::Random a(12345);
    sys::Random b(12345);
    sys::Random c(54321);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        std::uint32_t x = a.NextUInt32();
        EXPECT_EQ(x, b.NextUInt32());
        // One difference in the whole run is enough, as two seeds may by chance agree on a single
        // draw.
        differs = differs || x != c.NextUInt32();
    }
    EXPECT_TRUE(differs);
    // Pinned outputs: a change here changes every seeded run.
    sys::Random pinned(42);
    // A braced list is evaluated from left to right, so the array holds the draws in order.
    const std::uint32_t first[] = {pinned.NextUInt32(), pinned.NextUInt32(), pinned.NextUInt32()};
    sys::Random again(42);
    for (std::uint32_t v : first) {
        EXPECT_EQ(again.NextUInt32(), v);
    }
    // The loop above would pass with whatever repeatable generator is in use. This fixed number
    // also catches a change of algorithm.
    EXPECT_EQ(first[0], 1776835114u);

    sys::Random r(7);
    for (int i = 0; i < 2000; ++i) {
        float f = r.Range(-2.0f, 3.0f);
        EXPECT_GE(f, -2.0f);
        EXPECT_LE(f, 3.0f);
        // The integer range leaves out its upper bound, giving 3, 4 or 5, while the float range
        // above may return its own.
        int n = r.Range(3, 6);
        EXPECT_GE(n, 3);
        EXPECT_LT(n, 6);
        float v = r.Value();
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
        EXPECT_GE(r.Next(), 0);
        double d = r.NextDouble();
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
    }
    // Equal bounds are allowed and give that value, but reversed bounds throw.
    EXPECT_EQ(r.Range(4, 4), 4);
    EXPECT_EQ(r.Range(5.0f, 5.0f), 5.0f);
    EXPECT_THROW(r.Next(5, 4), sys::ArgumentOutOfRangeException);
    sys::Random saved(9);
    // The state is taken before the draw, so setting it back must repeat that draw.
    auto state = saved.GetState();
    std::uint32_t next = saved.NextUInt32();
    saved.SetState(state);
    EXPECT_EQ(saved.NextUInt32(), next);
}
