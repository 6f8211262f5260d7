/*
 * Checks clock readings, times until midnight, calendar-day comparisons and the wait for the next
 * day against a wall clock and a time zone that the tests set themselves. The zone goes through
 * the TZ variable and the clock through a replaceable callback; both would outlast a test, so the
 * base fixture puts them back. The tests of the wait add a player loop whose frames are run by
 * hand while the clock is moved separately, which shows that the clock and not the frame time ends
 * a day.
 */
#include "TimeProvider/TimeProvider.h"
#include "tasks/CancellationTokenSource.h"
#include "tasks/PlayerLoop.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using Kavo::TimeProviders::FakeTimeProvider;
using Kavo::TimeProviders::TimeProvider;
using sys::DateTimeOffset;
using sys::TimeSpan;

// Sets the process zone and the wall clock for one test, and restores both.
class TimeProviderTest : public testing::Test {
protected:
    TimeProviderTest() {
        // Copied into a string at once, since a later setenv may invalidate the pointer. The
        // optional keeps an unset variable apart from an empty one.
        if (const char* tz = std::getenv("TZ")) {
            savedZone_ = tz;
        }
    }
    ~TimeProviderTest() override {
        if (savedZone_) {
            setenv("TZ", savedZone_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // Makes the C library take over the changed variable, so it has to follow setenv or
        // unsetenv.
        tzset();
        // The callback set by SetClock captures this fixture, so it must not stay installed once
        // the fixture is gone.
        DateTimeOffset::ResetClock();
    }

    static void SetZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    void SetClock(const DateTimeOffset& now) {
        clock_ = now;
        // Reads clock_ at each call, so time stands still until a test sets it again. Converting
        // to UTC keeps the instant and drops the offset it was written in.
        DateTimeOffset::SetClock([this] { return clock_.ToUniversalTime(); });
    }

    DateTimeOffset clock_;

private:
    std::optional<std::string> savedZone_;
};

// Zones without summer time, as POSIX rules: the offset is the negated number.
struct Zone {
    const char* tz;
    int offsetHours;
};
// One zone on either side of UTC and UTC itself, so an offset applied with the wrong sign shows
// up.
const std::vector<Zone> Zones = {{"PST8", -8}, {"UTC0", 0}, {"AEST-10", 10}};

TEST_F(TimeProviderTest, NowIsLocalWithItsOffsetAndUtcNowTheSameInstant) {
    for (const auto& zone : Zones) {
        SetZone(zone.tz);
        const TimeSpan offset = TimeSpan(zone.offsetHours, 0, 0);
        SetClock(DateTimeOffset(2024, 6, 15, 9, 30, 0, offset));
        TimeProvider provider(0.0f);
        const DateTimeOffset now = provider.GetNow();
        EXPECT_EQ(now.Offset(), offset) << zone.tz;
        EXPECT_EQ(now.Hour(), 9) << zone.tz;
        const DateTimeOffset utc = provider.GetNowUTC();
        EXPECT_EQ(utc.Offset(), TimeSpan::Zero());
        // The offsets differ in two of the three zones, so this holds only because equality
        // compares instants.
        EXPECT_EQ(utc, now);
        // Adding 24 keeps the left side positive: AEST-10 gives 9 - 10 + 24 = 23, on the evening
        // before, and PST8 gives 41 % 24 = 17.
        EXPECT_EQ(utc.Hour(), (9 - zone.offsetHours + 24) % 24) << zone.tz;
    }
}

TEST_F(TimeProviderTest, TimeUntilMidnightInEachZone) {
    struct Case {
        int hour, minute, second;
        TimeSpan expected;
    };
    // At exactly 00:00:00 the answer is the full 24 hours to the next midnight, not zero.
    const std::vector<Case> cases = {
        {23, 59, 30, TimeSpan(0, 0, 30)},
        {0, 0, 0, TimeSpan(24, 0, 0)},
        {12, 0, 0, TimeSpan(12, 0, 0)},
    };
    for (const auto& zone : Zones) {
        SetZone(zone.tz);
        for (const auto& c : cases) {
            SetClock(
                DateTimeOffset(2024, 6, 15, c.hour, c.minute, c.second, TimeSpan(zone.offsetHours, 0, 0)));
            TimeProvider provider(0.0f);
            EXPECT_EQ(provider.GetTimeUntilMidnight(), c.expected) << zone.tz << " " << c.hour;
        }
    }
}

TEST_F(TimeProviderTest, TimeUntilMidnightAcrossSummerTimeChanges) {
    // The rule reads month.week.weekday: summer time runs from the second Sunday of March to the
    // first Sunday of November and moves the offset from -5 to -4.
    SetZone("EST5EDT,M3.2.0,M11.1.0");
    struct Case {
        DateTimeOffset now;
        TimeSpan expected;
    };
    // Noon on 12 March comes after the jump, so a plain 12 hours are left. At 23:00 on 4 November
    // the change lies beyond the coming midnight and does not count.
    const std::vector<Case> cases = {
        // 12 March 2023: clocks go from 02:00 to 03:00, so the day has 23 hours.
        {DateTimeOffset(2023, 3, 12, 0, 0, 0, TimeSpan(-5, 0, 0)), TimeSpan(23, 0, 0)},
        {DateTimeOffset(2023, 3, 12, 12, 0, 0, TimeSpan(-4, 0, 0)), TimeSpan(12, 0, 0)},
        // 5 November 2023: 02:00 back to 01:00, a day of 25 hours.
        {DateTimeOffset(2023, 11, 5, 0, 0, 0, TimeSpan(-4, 0, 0)), TimeSpan(25, 0, 0)},
        {DateTimeOffset(2023, 11, 4, 23, 0, 0, TimeSpan(-4, 0, 0)), TimeSpan(1, 0, 0)},
    };
    for (const auto& c : cases) {
        SetClock(c.now);
        TimeProvider provider(0.0f);
        EXPECT_EQ(provider.GetTimeUntilMidnight(), c.expected) << c.now.ToString();
    }
}

TEST_F(TimeProviderTest, UtcMidnightAndLocalMidnightDiffer) {
    SetZone("XXX-3");
    // The zone is UTC+3, so this is already 01:00 on 16 June locally: UTC midnight is 2 hours away
    // and the local one 23.
    SetClock(DateTimeOffset(2024, 6, 15, 22, 0, 0, TimeSpan::Zero()));
    TimeProvider provider(0.0f);
    EXPECT_EQ(provider.GetTimeUntilMidnightUTC(), TimeSpan(2, 0, 0));
    EXPECT_EQ(provider.GetTimeUntilMidnight(), TimeSpan(23, 0, 0));
}

TEST_F(TimeProviderTest, ServerOffsetShiftsNowAndTheReportedMidnight) {
    SetZone("UTC0");
    SetClock(DateTimeOffset(2024, 6, 15, 20, 0, 0, TimeSpan::Zero()));
    TimeProvider plain(0.0f);
    // The offset is in seconds: 3600 moves 20:00 to 21:00, which leaves 3 hours to midnight
    // instead of 4.
    TimeProvider shifted(3600.0f);
    EXPECT_EQ(shifted.GetNow() - plain.GetNow(), TimeSpan(1, 0, 0));
    EXPECT_EQ(shifted.GetNowUTC() - plain.GetNowUTC(), TimeSpan(1, 0, 0));
    EXPECT_EQ(shifted.GetTimeUntilMidnight(), TimeSpan(3, 0, 0));
    shifted.DebugSetSystemTimeOffset(TimeSpan(5, 0, 0));
    EXPECT_EQ(shifted.GetNow() - plain.GetNow(), TimeSpan(1, 0, 0));
}

TEST_F(TimeProviderTest, DayComparisonsInEachZone) {
    struct Case {
        const char* name;
        TimeSpan fromNow;
        bool today, future, past;
    };
    // Now is 12:00 local.
    const std::vector<Case> cases = {
        {"earlier today", TimeSpan(-3, 0, 0), true, false, false},
        {"later today", TimeSpan(3, 0, 0), true, false, false},
        {"yesterday", TimeSpan(-13, 0, 0), false, false, true},
        {"tomorrow", TimeSpan(13, 0, 0), false, true, false},
    };
    for (const auto& zone : Zones) {
        SetZone(zone.tz);
        const DateTimeOffset now(2024, 6, 15, 12, 0, 0, TimeSpan(zone.offsetHours, 0, 0));
        SetClock(now);
        TimeProvider provider(0.0f);
        // Counted from noon, -13 hours is 23:00 on 14 June and +13 hours is 01:00 on 16 June: less
        // than a day away, yet on another calendar day.
        for (const auto& c : cases) {
            // Stored at offset 0 and at a far offset: only the local calendar day counts.
            for (const TimeSpan storedOffset : {TimeSpan::Zero(), TimeSpan(-11, 0, 0), TimeSpan(14, 0, 0)}) {
                // The instant stays the same but the written date can change: 15:00 in UTC0 reads
                // 05:00 on 16 June at offset +14 and must still count as today.
                const DateTimeOffset date = (now + c.fromNow).ToOffset(storedOffset);
                EXPECT_EQ(provider.IsToday(date), c.today) << zone.tz << " " << c.name;
                EXPECT_EQ(provider.IsOtherDayInFuture(date), c.future) << zone.tz << " " << c.name;
                EXPECT_EQ(provider.IsOtherDayInPast(date), c.past) << zone.tz << " " << c.name;
            }
        }
    }
}

// Stored as 22:00 UTC on 1 May, which is 00:00 on 2 May on a UTC+2 device: today, not yesterday.
TEST_F(TimeProviderTest, StoredMomentCountsByItsLocalCalendarDay) {
    SetZone("XXX-2");
    SetClock(DateTimeOffset(2024, 5, 2, 0, 30, 0, TimeSpan(2, 0, 0)));
    TimeProvider provider(0.0f);
    const DateTimeOffset stored(2024, 5, 1, 22, 0, 0, TimeSpan::Zero());
    EXPECT_TRUE(provider.IsToday(stored));
    EXPECT_FALSE(provider.IsOtherDayInPast(stored));
}

TEST_F(TimeProviderTest, DayComparisonAcrossSummerTimeChange) {
    SetZone("EST5EDT,M3.2.0,M11.1.0");
    // 23:30 on 11 March (EST) and 03:30 on 12 March (EDT) are four real hours apart.
    SetClock(DateTimeOffset(2023, 3, 12, 3, 30, 0, TimeSpan(-4, 0, 0)));
    TimeProvider provider(0.0f);
    EXPECT_TRUE(provider.IsOtherDayInPast(DateTimeOffset(2023, 3, 11, 23, 30, 0, TimeSpan(-5, 0, 0))));
    // 05:00 UTC lies before the change, so it is 00:00 at offset -5, the very start of 12 March.
    // That boundary belongs to the day it opens.
    EXPECT_TRUE(provider.IsToday(DateTimeOffset(2023, 3, 12, 5, 0, 0, TimeSpan::Zero())));
}

TEST_F(TimeProviderTest, FakeProviderStartsAtNoonOnFirstJanuary2023AndStaysPut) {
    for (const auto& zone : Zones) {
        SetZone(zone.tz);
        FakeTimeProvider fake;
        const DateTimeOffset utc = fake.GetNowUTC();
        EXPECT_EQ(utc.Offset(), TimeSpan::Zero());
        // The starting noon is local, so its UTC reading depends on the zone: 20:00 for PST8 and
        // 02:00 for AEST-10.
        EXPECT_EQ(utc, DateTimeOffset(2023, 1, 1, 12, 0, 0, TimeSpan(zone.offsetHours, 0, 0))) << zone.tz;
        EXPECT_EQ(fake.GetNow().Hour(), 12);
        EXPECT_EQ(fake.GetTimeUntilMidnight(), TimeSpan(12, 0, 0));
        const DateTimeOffset set(2024, 2, 29, 23, 0, 0, TimeSpan(zone.offsetHours, 0, 0));
        fake.SetFakeNow(set);
        EXPECT_EQ(fake.GetNow(), set);
        EXPECT_EQ(fake.GetTimeUntilMidnight(), TimeSpan(1, 0, 0));
        // Goes back to 23:30 on 28 February, so less than 24 hours is enough to land on an earlier
        // day.
        EXPECT_TRUE(fake.IsOtherDayInPast(set - TimeSpan(23, 30, 0)));
    }
}

class WaitUntilNextDayTest : public TimeProviderTest {
protected:
    // The wait is carried forward by the frames of the current loop, so the loop is in place
    // before a test starts one.
    WaitUntilNextDayTest() { tasks::PlayerLoop::SetCurrent(&loop); }
    ~WaitUntilNextDayTest() override { tasks::PlayerLoop::SetCurrent(nullptr); }
    tasks::PlayerLoop loop;
};

// The wait follows the wall clock, not frame time: waking after a night completes it.
TEST_F(WaitUntilNextDayTest, CompletesOnFirstFrameAfterWallClockPassesMidnight) {
    SetZone("UTC0");
    SetClock(DateTimeOffset(2024, 6, 15, 23, 0, 0, TimeSpan::Zero()));
    TimeProvider provider(0.0f);
    auto wait = provider.WaitUntilNextDay({});
    // Frames pass while the clock stands at 23:00, so the wait must still be pending afterwards.
    for (int i = 0; i < 5; ++i) {
        loop.RunFrame(1.0 / 60);
    }
    EXPECT_FALSE(wait.IsCompleted());
    // Suspended overnight: one short frame later, but the clock has moved on.
    SetClock(DateTimeOffset(2024, 6, 16, 7, 0, 0, TimeSpan::Zero()));
    loop.RunFrame(1.0 / 60);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
}

TEST_F(WaitUntilNextDayTest, LongFrameTimeAloneDoesNotEndTheWait) {
    SetZone("UTC0");
    SetClock(DateTimeOffset(2024, 6, 15, 23, 59, 59, TimeSpan::Zero()));
    TimeProvider provider(0.0f);
    auto wait = provider.WaitUntilNextDay({});
    // Ten seconds of frame time would run past a midnight one second away, but the clock still
    // reads 23:59:59.
    for (int i = 0; i < 10; ++i) {
        loop.RunFrame(1.0);
    }
    EXPECT_FALSE(wait.IsCompleted());
}

TEST_F(WaitUntilNextDayTest, EndsCancelledWithItsToken) {
    SetZone("UTC0");
    SetClock(DateTimeOffset(2024, 6, 15, 23, 0, 0, TimeSpan::Zero()));
    TimeProvider provider(0.0f);
    tasks::CancellationTokenSource source;
    auto wait = provider.WaitUntilNextDay(source.Token());
    loop.RunFrame(1.0 / 60);
    source.Cancel();
    // The state is read one frame after Cancel, so the test does not ask for the wait to end at
    // once.
    loop.RunFrame(1.0 / 60);
    EXPECT_TRUE(wait.IsCanceled());
}

} // namespace
