/*
 * Checks when a session provider starts a new session, what counts as the first session of a local
 * day, and how a save controller mirrors both count and start into a record. A session starts at
 * initialisation and again when the real time between two engine frames exceeds ten minutes.
 * Engine time and wall clock are separate sources, so the fixture moves them together. The time
 * zone is process-wide state, which the fixture sets and later restores.
 */
#include "Sessions/SessionProvider.h"
#include "Sessions/SessionSaveDataController.h"
#include "TimeProvider/TimeProvider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using Kavo::Sessions::SessionProvider;
using Kavo::Sessions::SessionSaveData;
using Kavo::Sessions::SessionSaveDataController;
using Kavo::TimeProviders::FakeTimeProvider;
using sys::DateTimeOffset;
using sys::TimeSpan;

// An engine stepped by hand (its real time is the virtual clock of the gap watch), a fake wall
// clock moved along with it, and the process zone restored afterwards.
class SessionTest : public ::testing::Test {
protected:
    SessionTest() {
        if (const char* tz = std::getenv("TZ")) {
            // The text is copied because the pointer from getenv may no longer hold it once setenv
            // has changed the variable.
            savedZone_ = tz;
        }
        SetZone("UTC0");
        clock->SetFakeNow(DateTimeOffset(2023, 3, 1, 12, 0, 0, TimeSpan::Zero()));
    }
    ~SessionTest() override {
        // An unset TZ is not the same as an empty one, so the optional records which of the two
        // has to be restored.
        if (savedZone_) {
            setenv("TZ", savedZone_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    static void SetZone(const char* zone) {
        setenv("TZ", zone, 1);
        // The C library keeps its own zone data, and tzset makes it read the changed variable.
        tzset();
    }
    // Initialising already counts a session, so a saved count of 7 reads 8 as soon as this
    // returns. The ten minutes are the gap that must be exceeded.
    sys::Ref<SessionProvider> MakeProvider(std::int32_t saved, DateTimeOffset lastStart) {
        auto provider = sys::MakeRef<SessionProvider>(saved, lastStart, TimeSpan::FromMinutes(10), clock);
        provider->Initialize();
        return provider;
    }
    // One frame that comes `seconds` of real time after the one before.
    void Frame(double seconds) {
        // The clock moves before the step, so code that runs inside the frame reads the time at
        // which that frame comes.
        clock->SetFakeNow(clock->GetNowUTC().AddSeconds(seconds));
        engine.Step(seconds);
    }
    std::size_t HandleObjects() const {
        std::size_t count = 0;
        for (const auto& root : engine.AllRoots()) {
            // A root that is still listed but no longer alive is left out of the count.
            count += root->IsAlive() && root->Name() == "SessionSceneHandle" ? 1 : 0;
        }
        return count;
    }

    engine::Engine engine;
    sys::Ref<FakeTimeProvider> clock = sys::MakeRef<FakeTimeProvider>();

private:
    std::optional<std::string> savedZone_;
};

TEST_F(SessionTest, TheStartOfTheAppIsTheFirstSessionOfTheRun) {
    auto provider = MakeProvider(7, DateTimeOffset());
    EXPECT_EQ(provider->SessionCount()->Value(), 8);
    EXPECT_EQ(provider->SessionStartTimestamp()->Value(), clock->GetNowUTC());
    EXPECT_EQ(provider->SessionStartTimestamp()->Value().Offset(), TimeSpan::Zero());
    // A first start ever (the zero time) is a first session of the day.
    EXPECT_TRUE(provider->IsFirstSessionOfTheDay());
    EXPECT_EQ(HandleObjects(), 1u);
    provider->Dispose();
}

TEST_F(SessionTest, AGapLongerThanTheMinimumStartsASession) {
    struct Case {
        const char* label;
        double gapSeconds;
        std::int32_t expectedCount;
    };
    // The minimum is 600 s. The cases at 599.9 s and 660 s lie on either side of it, and exactly
    // 600 s is left open.
    const Case cases[] = {
        {"ordinary frames", 1.0 / 60.0, 8},
        {"a 9-minute stay in the background", 9 * 60.0, 8},
        {"just under the minimum", 10 * 60.0 - 0.1, 8},
        {"an 11-minute stay in the background", 11 * 60.0, 9},
        {"a day away", 24 * 3600.0, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto provider = MakeProvider(7, DateTimeOffset());
        // Ordinary frames come first so that the long gap lies between two frames of a watch that
        // is already running.
        Frame(1.0 / 60.0);
        Frame(1.0 / 60.0);
        const DateTimeOffset firstStart = provider->SessionStartTimestamp()->Value();
        Frame(c.gapSeconds);
        // The new session must be dated to the frame that ends the gap. Taking the time here,
        // before one more short frame, tells that moment from a later one.
        const DateTimeOffset gapFrameTime = clock->GetNowUTC();
        Frame(1.0 / 60.0);
        EXPECT_EQ(provider->SessionCount()->Value(), c.expectedCount);
        // The clock runs on from case to case. It starts at 12:00 on 1 March, and the gaps of 9,
        // 10 and 11 minutes bring it to about 12:30 on the same day. The day away then ends on 2
        // March, so that session alone is a first of its day.
        if (c.expectedCount == 9) {
            EXPECT_EQ(provider->SessionStartTimestamp()->Value(), gapFrameTime);
            // The second session of a run on the same day is not the first of the day.
            EXPECT_EQ(provider->IsFirstSessionOfTheDay(), c.gapSeconds >= 24 * 3600.0);
        } else {
            EXPECT_EQ(provider->SessionStartTimestamp()->Value(), firstStart);
        }
        provider->Dispose();
        // The scene handle is looked for after a further frame, so its removal need not be
        // complete when Dispose returns.
        Frame(1.0 / 60.0);
        EXPECT_EQ(HandleObjects(), 0u);
    }
}

TEST_F(SessionTest, TheFirstSessionOfTheDayFollowsTheLocalDay) {
    struct Case {
        const char* label;
        const char* zone;
        DateTimeOffset lastStart;
        // Local now.
        DateTimeOffset now;
        bool expected;
    };
    const TimeSpan minus8 = TimeSpan::FromHours(-8);
    const TimeSpan plus10 = TimeSpan::FromHours(10);
    const TimeSpan utc = TimeSpan::Zero();
    // Zone strings count hours west of UTC, so PST8 is UTC-8 and <+10>-10 is UTC+10. In the UTC-8
    // day-before case the last start, 07:00 UTC, is 23:00 on 28 February there, while now is 01:00
    // on 1 March. Both fall on 1 March in UTC, so comparing UTC days would wrongly give false. The
    // last case shows that the dates must not merely differ: a saved start on a later day gives
    // false.
    const Case cases[] = {
        // 04:00 UTC on the 2nd is 20:00 on the 1st there: the same local day.
        {"UTC-8, earlier the same local day", "PST8", DateTimeOffset(2023, 3, 2, 4, 0, 0, utc),
         DateTimeOffset(2023, 3, 1, 22, 0, 0, minus8), false},
        {"UTC-8, the local day before", "PST8", DateTimeOffset(2023, 3, 1, 7, 0, 0, utc),
         DateTimeOffset(2023, 3, 1, 1, 0, 0, minus8), true},
        {"UTC, earlier the same day", "UTC0", DateTimeOffset(2023, 3, 2, 0, 10, 0, utc),
         DateTimeOffset(2023, 3, 2, 0, 30, 0, utc), false},
        {"UTC, the day before", "UTC0", DateTimeOffset(2023, 3, 1, 23, 0, 0, utc),
         DateTimeOffset(2023, 3, 2, 0, 30, 0, utc), true},
        // 15:00 UTC on the 1st is 01:00 on the 2nd there: the same local day.
        {"UTC+10, earlier the same local day", "<+10>-10", DateTimeOffset(2023, 3, 1, 15, 0, 0, utc),
         DateTimeOffset(2023, 3, 2, 9, 0, 0, plus10), false},
        {"UTC+10, the local day before", "<+10>-10", DateTimeOffset(2023, 3, 1, 13, 0, 0, utc),
         DateTimeOffset(2023, 3, 2, 0, 30, 0, plus10), true},
        {"a changed clock: a start on a later day", "UTC0", DateTimeOffset(2023, 3, 5, 9, 0, 0, utc),
         DateTimeOffset(2023, 3, 2, 9, 0, 0, utc), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Zone and clock must both be in place before the provider is made, because its
        // initialisation starts the session that is judged.
        SetZone(c.zone);
        clock->SetFakeNow(c.now);
        auto provider = MakeProvider(3, c.lastStart);
        EXPECT_EQ(provider->IsFirstSessionOfTheDay(), c.expected);
        provider->Dispose();
    }
}

TEST_F(SessionTest, TheSaveControllerKeepsTheCountAndStartAndSignalsOnceAtInitialisation) {
    auto provider = MakeProvider(4, DateTimeOffset());
    auto record = std::make_shared<SessionSaveData>();
    auto controller = sys::MakeRef<SessionSaveDataController>(record, provider, clock);
    int signals = 0;
    // Subscribing before Initialize is what lets the test see the signal raised during it.
    auto counting =
        controller->OnSaveDataChangedAsObservable()->Subscribe([&signals](const rx::Unit&) { ++signals; });
    controller->Initialize();
    EXPECT_EQ(record->SessionCount, 5);
    EXPECT_EQ(record->LastSessionStartTimestamp, clock->GetNowUTC());
    EXPECT_EQ(signals, 1);
    // The watch starts with the first frame.
    Frame(1.0 / 60.0);
    Frame(11 * 60.0);
    Frame(1.0 / 60.0);
    // The count rose from 5 to 6. The count and the start changed and signalled separately, so the
    // total is 1 + 2 = 3, whereas initialisation gave a single signal for both.
    EXPECT_EQ(record->SessionCount, 6);
    EXPECT_EQ(record->LastSessionStartTimestamp, provider->SessionStartTimestamp()->Value());
    // One signal per handler.
    EXPECT_EQ(signals, 3);
    controller->Dispose();
    // The provider is still running and passes another long gap, but the disposed controller must
    // neither write to the record nor signal.
    Frame(11 * 60.0);
    Frame(1.0 / 60.0);
    EXPECT_EQ(record->SessionCount, 6);
    EXPECT_EQ(signals, 3);
    provider->Dispose();
}

} // namespace
