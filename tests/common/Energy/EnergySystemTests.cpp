/*
 * Checks how the energy system refills over time, spends, grants infinite energy, resets and copes
 * with a clock that is set back. Each test builds the system from saved values on the shared rig,
 * then moves a fake wall clock and steps frames, because refills and the end of infinite energy
 * take effect as frames run. The refill clock marks where the current period began, and most
 * checks pair the energy amount with that clock. Construction only sets the starting values:
 * waiting begins with Initialize and ends with Dispose.
 */
#include "common/Energy/EnergyRig.h"
#include "system/Exceptions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using energytest::Rig;
using energytest::T0;
using sys::DateTimeOffset;
using sys::TimeSpan;

TimeSpan Minutes(double m) {
    return TimeSpan::FromMinutes(m);
}

TEST(EnergySystemTest, StartValuesTellANewPlayerFromAReturningOne) {
    struct Case {
        const char* name;
        std::int32_t saved;
        DateTimeOffset refill;
        std::int32_t energy;
        DateTimeOffset refillClock;
    };
    // Energy 0 alone does not mark a new player. Only together with a default refill clock does it
    // give the configured 3 energy and a clock starting now; with a saved clock the 0 is kept.
    const Case cases[] = {
        {"an empty record is a new player at the configured start", 0, DateTimeOffset(), 3, T0},
        {"energy 0 with a saved clock is a returning player", 0, T0 - Minutes(1), 0, T0 - Minutes(1)},
        {"saved energy is taken as it is", 4, T0 - Minutes(2), 4, T0 - Minutes(2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        // Make does not call Initialize, so these values have to be right straight from the
        // constructor.
        auto& energy = rig.Make(c.saved, c.refill);
        EXPECT_EQ(rig.Energy(), c.energy);
        EXPECT_EQ(rig.Refill(), c.refillClock);
        EXPECT_FALSE(energy.HasInfiniteEnergy()->Value());
        EXPECT_EQ(energy.InfiniteEnergyEndTime()->Value(), DateTimeOffset());
    }
}

TEST(EnergySystemTest, TimeAwayIsCaughtUpInWholePeriodsUpToTheCap) {
    struct Case {
        const char* name;
        std::int32_t saved;
        TimeSpan away;
        std::int32_t energy;
        TimeSpan clockMoved;
        TimeSpan toNext; // only below the cap
    };
    // The clock advances by whole granted periods, not to now. After 25 minutes, two periods of 10
    // give 2 + 2 = 4 energy, the clock moves 20 minutes and the next point is 5 minutes off. After
    // 120 minutes twelve periods have passed, but only three points fit under the cap of 5, so the
    // clock moves just 30.
    const Case cases[] = {
        {"25 minutes give two points and carry 5 minutes over", 2, Minutes(25), 4, Minutes(20), Minutes(5)},
        {"2 hours give three points, the clock stops where the last ended", 2, Minutes(120), 5, Minutes(30),
         TimeSpan::Zero()},
        {"a period less a tick gives nothing", 2, Minutes(10) - TimeSpan(1), 2, TimeSpan::Zero(),
         TimeSpan(1)},
        {"exactly one period gives one", 2, Minutes(10), 3, Minutes(10), Minutes(10)},
        {"at the cap nothing is granted", 5, Minutes(120), 5, TimeSpan::Zero(), TimeSpan::Zero()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        const DateTimeOffset saved = T0 - c.away;
        auto& energy = rig.Make(c.saved, saved);
        rig.Frames(3);
        EXPECT_EQ(rig.Energy(), c.saved) << "nothing refills before Initialize";
        energy.Initialize();
        rig.Frames(1);
        EXPECT_EQ(rig.Energy(), c.energy);
        EXPECT_EQ(rig.Refill(), saved + c.clockMoved);
        if (c.energy < rig.config->MaxEnergy()) {
            EXPECT_EQ(energy.GetTimeToNextRefill(), c.toNext);
        }
        // The case that is one tick short of a period is left out, because its point would fall
        // due within these 4 minutes.
        if (c.energy >= rig.config->MaxEnergy() || c.toNext > Minutes(4)) {
            rig.Later(Minutes(4));
            EXPECT_EQ(rig.Refill(), saved + c.clockMoved) << "no point is due within 4 more minutes";
        }
    }
}

TEST(EnergySystemTest, ThePointsComeOnePeriodApartAndTheClockStandsAtTheCap) {
    Rig rig;
    // The 25 minutes away give two points at once, 4 energy, and leave the clock at T0 - 5
    // minutes. The fifth point is therefore due at T0 + 5 minutes, and the next two steps stop one
    // tick before it and exactly on it.
    rig.Start(2, T0 - Minutes(25));
    rig.Later(Minutes(5) - TimeSpan(1));
    EXPECT_EQ(rig.Energy(), 4);
    rig.Later(TimeSpan(1));
    EXPECT_EQ(rig.Energy(), 5);
    const DateTimeOffset stood = rig.Refill();
    EXPECT_EQ(stood, T0 + Minutes(5));
    rig.Later(Minutes(60));
    EXPECT_EQ(rig.Energy(), 5);
    EXPECT_EQ(rig.Refill(), stood) << "the clock stands still at the cap";
    EXPECT_LT(rig.energy->GetTimeToNextRefill(), TimeSpan::Zero())
        << "and the time to the next keeps falling";

    // Without a restart the hour spent at the cap would count as elapsed periods and the spent
    // point would come straight back.
    rig.energy->Remove(1);
    EXPECT_EQ(rig.Refill(), rig.Now()) << "the first removal below the cap restarts it now";
    rig.Later(Minutes(10));
    EXPECT_EQ(rig.Energy(), 5);
}

TEST(EnergySystemTest, RemovalRestartsTheClockOnlyWhenItLeavesTheCap) {
    struct Case {
        const char* name;
        std::int32_t before;
        bool restarts;
    };
    const Case cases[] = {
        {"6 to 5 stays at the cap", 6, false},
        {"5 to 4 leaves the cap", 5, true},
        {"3 to 2 keeps the running clock", 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        const DateTimeOffset saved = T0 - Minutes(3);
        rig.Start(c.before, saved);
        // This minute separates the two possible results: a restarted clock reads T0 + 1 minute, a
        // kept one T0 - 3. Only 4 minutes of the period have passed, so no refill disturbs the
        // amounts.
        rig.Later(Minutes(1));
        rig.energy->Remove(1);
        EXPECT_EQ(rig.Energy(), c.before - 1);
        EXPECT_EQ(rig.Refill(), c.restarts ? rig.Now() : saved);
    }
}

TEST(EnergySystemTest, RefusedAmountsChangeNothing) {
    struct Case {
        const char* name;
        bool infinite;
        bool add;
        std::int32_t amount;
        const char* error; // null: no error
        std::int32_t after;
    };
    // All cases start at 3 energy. During infinite energy a removal of 10 passes because nothing
    // is spent, but a negative amount is still an error, so the sign is checked regardless of
    // infinite energy.
    const Case cases[] = {
        {"more than there is", false, false, 10, "Not enough energy to remove", 3},
        {"more than there is, during infinite energy", true, false, 10, nullptr, 3},
        {"a negative removal", false, false, -1, "Energy amount must be positive", 3},
        {"a negative removal, during infinite energy", true, false, -1, "Energy amount must be positive", 3},
        {"a negative addition", false, true, -1, "Energy amount must be positive", 3},
        {"removing 0", false, false, 0, nullptr, 3},
        {"adding 0", false, true, 0, nullptr, 3},
        {"an addition above the cap", false, true, 4, nullptr, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        const DateTimeOffset saved = T0 - Minutes(3);
        rig.Start(3, saved);
        if (c.infinite) {
            rig.energy->AddInfiniteEnergy(600);
        }
        // Subscribing delivers the current value at once, so one entry means no change and two
        // mean a single change.
        std::vector<std::int32_t> seen;
        auto subscription =
            rig.energy->Energy()->Subscribe([&](const std::int32_t& v) { seen.push_back(v); });
        try {
            if (c.add) {
                rig.energy->Add(c.amount);
            } else {
                rig.energy->Remove(c.amount);
            }
            // Reached only when nothing was thrown, so it fails for a case that expected an error.
            // The handler below covers the opposite mistake.
            EXPECT_EQ(c.error, nullptr) << "no error was raised";
        } catch (const sys::ArgumentException& e) {
            ASSERT_NE(c.error, nullptr) << e.what();
            EXPECT_STREQ(e.what(), c.error);
        }
        EXPECT_EQ(rig.Energy(), c.after);
        EXPECT_EQ(seen.size(), c.after == 3 ? 1u : 2u) << "only a change is told";
        EXPECT_EQ(rig.Refill(), saved);
        subscription->Dispose();
    }
}

TEST(EnergySystemTest, AnAdditionAboveTheCapStopsTheRefillUntilEnergyIsBelowItAgain) {
    Rig rig;
    rig.Start(4, T0 - Minutes(5));
    // This gives 7, two above the cap, and the 5 minutes already counted towards the next point
    // stay frozen in the clock.
    rig.energy->Add(3);
    rig.Later(Minutes(30));
    EXPECT_EQ(rig.Energy(), 7);
    EXPECT_EQ(rig.Refill(), T0 - Minutes(5));
    // 7 - 3 = 4 drops below the cap, so the clock restarts now and the 30 idle minutes earn
    // nothing.
    rig.energy->Remove(3);
    EXPECT_EQ(rig.Refill(), rig.Now());
    rig.Later(Minutes(10));
    EXPECT_EQ(rig.Energy(), 5);
}

TEST(EnergySystemTest, InfiniteEnergyGrantsAddUpFromTheEndOrFromNow) {
    Rig rig;
    rig.Start(3, T0);
    rig.energy->AddInfiniteEnergy(600);
    // The second grant counts from the end of the first, not from now, so the end lies 1200
    // seconds ahead. The wait for the first end, at 600 seconds, must no longer clear the flag.
    rig.energy->AddInfiniteEnergy(600);
    EXPECT_TRUE(rig.energy->HasInfiniteEnergy()->Value());
    EXPECT_EQ(rig.energy->InfiniteEnergyEndTime()->Value(), rig.Now() + TimeSpan::FromSeconds(1200));
    EXPECT_EQ(rig.energy->GetTimeUntilInfiniteEnergyEnds(), TimeSpan::FromSeconds(1200));

    rig.energy->Remove(3);
    EXPECT_EQ(rig.Energy(), 3) << "spending during infinite energy costs nothing";

    rig.Later(TimeSpan::FromSeconds(1199));
    EXPECT_TRUE(rig.energy->HasInfiniteEnergy()->Value());
    rig.Later(TimeSpan::FromSeconds(1));
    EXPECT_FALSE(rig.energy->HasInfiniteEnergy()->Value()) << "the replaced wait did not clear it early";

    // The old end is now 300 seconds back. Counting the new 60 seconds from it would give an end
    // that had already passed.
    rig.Later(Minutes(5));
    rig.energy->AddInfiniteEnergy(60);
    EXPECT_EQ(rig.energy->InfiniteEnergyEndTime()->Value(), rig.Now() + TimeSpan::FromSeconds(60))
        << "a grant after the end counts from now";
    EXPECT_TRUE(rig.energy->HasInfiniteEnergy()->Value());
}

TEST(EnergySystemTest, ASavedInfiniteEnergyEndShowsFromInitializeUntilItPasses) {
    struct Case {
        const char* name;
        TimeSpan end; // from now
        bool running;
    };
    const Case cases[] = {
        {"an end in the past", -Minutes(1), false},
        {"an end in the future", Minutes(2), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        auto& energy = rig.Make(3, T0, T0 + c.end);
        EXPECT_FALSE(energy.HasInfiniteEnergy()->Value()) << "not before Initialize";
        energy.Initialize();
        EXPECT_EQ(energy.HasInfiniteEnergy()->Value(), c.running);
        // The clock stops one tick before the future end, and the next step lands exactly on it.
        // Infinite energy is over at the end itself, not one tick later.
        rig.Later(Minutes(2) - TimeSpan(1));
        EXPECT_EQ(energy.HasInfiniteEnergy()->Value(), c.running);
        rig.Later(TimeSpan(1));
        EXPECT_FALSE(energy.HasInfiniteEnergy()->Value());
    }
}

TEST(EnergySystemTest, ResetRefillsToTheCapInOneBurst) {
    Rig rig;
    rig.Start(2, T0);
    rig.energy->AddInfiniteEnergy(600);
    rig.energy->Reset();
    EXPECT_EQ(rig.Energy(), 0);
    // With the clock at the earliest possible time, more than enough periods have passed for the
    // next frames to fill energy to the cap, although the wall clock does not move.
    EXPECT_EQ(rig.Refill(), DateTimeOffset::MinValue());
    EXPECT_TRUE(rig.energy->HasInfiniteEnergy()->Value()) << "infinite energy is untouched";
    rig.Frames(2);
    EXPECT_EQ(rig.Energy(), 5);
}

TEST(EnergySystemTest, AZeroPeriodFillsToTheCapWheneverEnergyIsBelowIt) {
    Rig rig;
    // The config has to be replaced before Start, which hands it to the new system.
    rig.config = energytest::MakeConfig(5, 0);
    rig.Start(1, T0);
    EXPECT_EQ(rig.Energy(), 5);
    rig.energy->Remove(4);
    // A frame is enough here: with a period of 0 a point is due without any time passing.
    rig.Frames(1);
    EXPECT_EQ(rig.Energy(), 5);
}

TEST(EnergySystemTest, DisposeEndsBothWaits) {
    Rig rig;
    rig.Start(1, T0);
    rig.energy->AddInfiniteEnergy(60);
    rig.energy->Dispose();
    // An hour would normally bring energy to the cap and end the 60 seconds of infinite energy.
    // Both values stay as they were, since nothing is waiting any more. The rig's destructor calls
    // Dispose again, so it has to tolerate a second call.
    rig.Later(Minutes(60));
    EXPECT_EQ(rig.Energy(), 1);
    EXPECT_TRUE(rig.energy->HasInfiniteEnergy()->Value());
}

// The device clock set back: the refill clock then lies ahead of now.
TEST(EnergySystemTest, AClockSetBackLeavesTheNextPointAtMostOnePeriodAway) {
    const TimeSpan period = Minutes(10);
    {
        SCOPED_TRACE("a saved refill clock 3 days ahead, at start");
        Rig rig;
        // Initialize itself pulls the future clock back to now, since no frame has run before the
        // checks. Left alone, the next point would be 3 days and 10 minutes away.
        rig.Make(2, T0 + TimeSpan::FromDays(3)).Initialize();
        EXPECT_LE(rig.energy->GetTimeToNextRefill(), period);
        EXPECT_EQ(rig.Refill(), T0);
        rig.Later(period);
        EXPECT_EQ(rig.Energy(), 3);
    }
    {
        SCOPED_TRACE("the clock set back 3 days while running");
        Rig rig;
        rig.Start(2, T0 - Minutes(4));
        // The refill clock at T0 - 4 minutes now lies almost 3 days ahead. The frame inside Later
        // has to correct it, at the cost of no energy, so that one period later a point arrives.
        rig.Later(-TimeSpan::FromDays(3));
        EXPECT_EQ(rig.Energy(), 2) << "nothing is taken away";
        EXPECT_LE(rig.energy->GetTimeToNextRefill(), period);
        rig.Later(period);
        EXPECT_EQ(rig.Energy(), 3);
    }
    {
        SCOPED_TRACE("set back at the cap, then spent");
        Rig rig;
        rig.Start(5, T0);
        rig.Later(-TimeSpan::FromDays(3));
        // Leaving the cap restarts the clock at the set-back time, so the spent point returns
        // after one normal period, 4 to 5.
        rig.energy->Remove(1);
        rig.Later(period);
        EXPECT_EQ(rig.Energy(), 5);
    }
}

} // namespace
