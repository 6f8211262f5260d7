/*
 * Checks the conditions that gate a purchase option: plain flags, composites, once-only, once a
 * day and a cool-down. Each one exposes an observable fulfilled flag and is told when its option
 * is used. The daily and timed ones take the time from a fake wall clock but notice a change only
 * when a frame runs, so the tests move the clock and then run a frame. Both need Initialize before
 * their flag can be relied on, and Dispose ends a wait in progress.
 */
#include "Inventory/Runtime/Shop/PurchaseOptionRequirements/BoolPurchaseOptionRequirement.h"
#include "Inventory/Runtime/Shop/PurchaseOptionRequirements/CompositePurchaseOptionRequirement.h"
#include "Inventory/Runtime/Shop/PurchaseOptionRequirements/DailyPurchaseOptionRequirement.h"
#include "Inventory/Runtime/Shop/PurchaseOptionRequirements/OnlyOncePurchaseOptionRequirement.h"
#include "Inventory/Runtime/Shop/PurchaseOptionRequirements/TimedPurchaseOptionRequirement.h"
#include "TimeProvider/TimeProvider.h"
#include "common/Inventory/Shop/ShopTestSupport.h"

using namespace Kavo::Shop;
using Kavo::TimeProviders::FakeTimeProvider;
using shoptests::FakeRequirement;
using shoptests::FlagLog;
using sys::DateTimeOffset;
using sys::TimeSpan;

namespace {

struct RequirementTest : shoptests::ShopTest {
    // Stands still until a test sets it, which keeps wall time and frame time independent.
    sys::Ref<FakeTimeProvider> clock = sys::MakeRef<FakeTimeProvider>();

    // A local moment on 15 June 2024 (the zone is UTC).
    static DateTimeOffset At(int day, int hour, int minute, int second = 0) {
        return DateTimeOffset(2024, 6, day, hour, minute, second, TimeSpan::Zero());
    }
    // Moves the wall clock on and runs one short frame: frame time barely moves.
    void SleepUntil(const DateTimeOffset& now) {
        clock->SetFakeNow(now);
        Frames(1);
    }
};

TEST_F(RequirementTest, BoolAndReactiveRequirementsFollowTheirFlagAndIgnoreUses) {
    auto flag = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    BoolPurchaseOptionRequirement plain(flag);
    ReactivePurchaseOptionRequirement reactive(flag);
    for (IPurchaseOptionRequirement* requirement :
         std::vector<IPurchaseOptionRequirement*>{&plain, &reactive}) {
        // The log records the current value on subscribing, hence the leading false. Reporting a
        // use adds no entry. The flag ends at false, so the second requirement starts from the
        // same state.
        FlagLog values(requirement->IsFulfilled());
        flag->SetValue(true);
        requirement->OnPurchaseOptionUsed();
        flag->SetValue(false);
        EXPECT_EQ(values.values, (std::vector<bool>{false, true, false}));
    }
}

TEST_F(RequirementTest, CompositeIsFulfilledWhenAllAreAndUsesEachInOrder) {
    std::vector<std::string> uses;
    auto first = sys::MakeRef<FakeRequirement>("first", true, &uses);
    auto second = sys::MakeRef<FakeRequirement>("second", false, &uses);
    CompositePurchaseOptionRequirement composite({first, second});
    FlagLog values(composite.IsFulfilled());
    EXPECT_EQ(values.values, std::vector<bool>{false});
    second->flag->SetValue(true);
    // Only changes are reported.
    first->flag->SetValue(true);
    // The first flag was already true, so setting it again adds no third entry.
    EXPECT_EQ(values.values, (std::vector<bool>{false, true}));
    composite.OnPurchaseOptionUsed();
    EXPECT_EQ(uses, (std::vector<std::string>{"first", "second"}));

    // With no parts there is nothing unmet, so an empty composite counts as fulfilled.
    CompositePurchaseOptionRequirement none({});
    EXPECT_TRUE(none.IsFulfilled()->Value());
}

TEST_F(RequirementTest, OnlyOnceEndsAtTheFirstUseAndTakesTheBoughtFlagOnce) {
    auto bought = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    OnlyOncePurchaseOptionRequirement once(bought);
    EXPECT_TRUE(once.IsFulfilled()->Value());
    // The use is written back into the flag the caller passed in, so its owner sees the purchase.
    once.OnPurchaseOptionUsed();
    EXPECT_TRUE(bought->Value());
    EXPECT_FALSE(once.IsFulfilled()->Value());
    // Clearing the flag afterwards does not reopen the requirement: its value is taken at
    // construction and not followed later.
    bought->SetValue(false);
    EXPECT_FALSE(once.IsFulfilled()->Value());

    OnlyOncePurchaseOptionRequirement alreadyBought(true);
    EXPECT_FALSE(alreadyBought.IsFulfilled()->Value());
}

TEST_F(RequirementTest, DailyRequirementAfterInitialize) {
    struct Case {
        const char* name;
        DateTimeOffset lastPurchase;
        bool fulfilled;
    };
    const DateTimeOffset now = At(15, 12, 0);
    // The calendar day decides, not the hours passed. At noon on the 15th, a purchase at 23:59 the
    // day before is 12 hours 1 minute old and no longer blocks, while one at 00:01 today is 11
    // hours 59 minutes old and still does. A later time today blocks too, but a future day does
    // not.
    const std::vector<Case> cases = {
        {"never bought", DateTimeOffset::MinValue(), true},
        {"an earlier day", At(14, 23, 59), true},
        {"earlier today", At(15, 0, 1), false},
        {"later today", At(15, 20, 0), false},
        {"a future day", At(17, 9, 0), true},
    };
    for (const auto& c : cases) {
        clock->SetFakeNow(now);
        auto daily = sys::MakeRef<DailyPurchaseOptionRequirement>(clock, c.lastPurchase);
        // Before Initialize the flag is false in every case, even for a requirement that was never
        // bought.
        EXPECT_FALSE(daily->IsFulfilled()->Value()) << c.name;
        daily->Initialize();
        EXPECT_EQ(daily->IsFulfilled()->Value(), c.fulfilled) << c.name;
        daily->Dispose();
    }
}

TEST_F(RequirementTest, DailyRequirementNeverBoughtIsFulfilledWestOfUtc) {
    // This zone is 8 hours behind UTC, so shifting the smallest date into local time would fall
    // below the representable range. The "never bought" value has to work here as well.
    shoptests::ZoneScope west("PST8");
    auto daily = sys::MakeRef<DailyPurchaseOptionRequirement>(clock, DateTimeOffset::MinValue());
    daily->Initialize();
    EXPECT_TRUE(daily->IsFulfilled()->Value());
}

// The wall clock decides: a use at 23:59 ends a minute later, one at 00:01 holds until midnight,
// however much or little frame time runs.
TEST_F(RequirementTest, DailyRequirementUsedTodayWaitsForTheClocksMidnight) {
    struct Case {
        const char* name;
        DateTimeOffset usedAt;
        DateTimeOffset justBeforeMidnight;
    };
    const std::vector<Case> cases = {
        {"used at 23:59", At(15, 23, 59), At(15, 23, 59, 59)},
        {"used at 00:01", At(15, 0, 1), At(15, 23, 59, 59)},
    };
    for (const auto& c : cases) {
        clock->SetFakeNow(c.usedAt);
        auto daily = sys::MakeRef<DailyPurchaseOptionRequirement>(clock, DateTimeOffset::MinValue());
        daily->Initialize();
        daily->OnPurchaseOptionUsed();
        EXPECT_EQ(daily->LastPurchasedTimestamp()->Value(), c.usedAt) << c.name;
        EXPECT_FALSE(daily->IsFulfilled()->Value()) << c.name;
        // Long frames without the clock moving do nothing.
        Frames(10, 1.0 / 3);
        EXPECT_FALSE(daily->IsFulfilled()->Value()) << c.name;
        // One second before midnight is still the same day; the requirement opens at exactly
        // 00:00, not later.
        SleepUntil(c.justBeforeMidnight);
        EXPECT_FALSE(daily->IsFulfilled()->Value()) << c.name;
        SleepUntil(At(16, 0, 0));
        EXPECT_TRUE(daily->IsFulfilled()->Value()) << c.name;
        daily->Dispose();
    }
}

TEST_F(RequirementTest, DailyRequirementWakesToANewDayAfterSleepingOvernight) {
    clock->SetFakeNow(At(15, 21, 0));
    // Bought at 20:00 and started at 21:00 on the same day, so it begins unfulfilled.
    auto daily = sys::MakeRef<DailyPurchaseOptionRequirement>(clock, At(15, 20, 0));
    daily->Initialize();
    EXPECT_FALSE(daily->IsFulfilled()->Value());
    // The clock jumps well past midnight in a single frame. The wait has to accept any time after
    // its end, not just the moment itself.
    SleepUntil(At(16, 8, 30));
    EXPECT_TRUE(daily->IsFulfilled()->Value());
}

TEST_F(RequirementTest, TimedRequirementAfterInitialize) {
    struct Case {
        const char* name;
        DateTimeOffset nextAvailable;
        bool fulfilled;
    };
    const DateTimeOffset now = At(15, 12, 0);
    // The end of the wait is inclusive: a timestamp equal to the current time already counts as
    // available.
    const std::vector<Case> cases = {
        {"in the past", At(15, 11, 0), true},
        {"exactly now", now, true},
        {"in 30 minutes", At(15, 12, 30), false},
    };
    for (const auto& c : cases) {
        clock->SetFakeNow(now);
        // The cool-down of 10 plays no part before a use. Only the stored timestamp decides, so
        // 12:30 is still ahead at 12:00.
        auto timed = sys::MakeRef<TimedPurchaseOptionRequirement>(clock, 10.0f, c.nextAvailable);
        timed->Initialize();
        EXPECT_EQ(timed->IsFulfilled()->Value(), c.fulfilled) << c.name;
        timed->Dispose();
    }
}

TEST_F(RequirementTest, TimedRequirementFollowsTheWallClockNotFrameTime) {
    clock->SetFakeNow(At(15, 12, 0));
    auto timed = sys::MakeRef<TimedPurchaseOptionRequirement>(clock, 30.0f, DateTimeOffset::MinValue());
    timed->Initialize();
    timed->OnPurchaseOptionUsed();
    // The cool-down is in minutes: used at 12:00 with 30 gives 12:30.
    EXPECT_EQ(timed->NextAvailableTimestamp()->Value(), At(15, 12, 30));
    EXPECT_FALSE(timed->IsFulfilled()->Value());
    // Half an hour of frames while the clock stands still is not half an hour.
    Frames(5400, 1.0 / 3);
    // 5400 frames of a third of a second make 1800 seconds, the full cool-down, yet nothing opens
    // because the clock still reads 12:00.
    EXPECT_FALSE(timed->IsFulfilled()->Value());
    SleepUntil(At(15, 12, 29, 59));
    EXPECT_FALSE(timed->IsFulfilled()->Value());
    SleepUntil(At(15, 12, 30));
    EXPECT_TRUE(timed->IsFulfilled()->Value());
}

TEST_F(RequirementTest, TimedRequirementUsedTwiceRestartsFromTheSecondUse) {
    clock->SetFakeNow(At(15, 12, 0));
    auto timed = sys::MakeRef<TimedPurchaseOptionRequirement>(clock, 30.0f, DateTimeOffset::MinValue());
    timed->Initialize();
    FlagLog values(timed->IsFulfilled());
    timed->OnPurchaseOptionUsed();
    SleepUntil(At(15, 12, 20));
    // The first use would end at 12:30; this one at 12:20 moves the end to 12:50. At 12:40 the
    // requirement must therefore still be closed.
    timed->OnPurchaseOptionUsed();
    SleepUntil(At(15, 12, 40));
    EXPECT_FALSE(timed->IsFulfilled()->Value());
    SleepUntil(At(15, 12, 50));
    // One report of true: the first wait was ended by the second use.
    EXPECT_EQ(values.values, (std::vector<bool>{true, false, true}));
}

TEST_F(RequirementTest, ZeroCoolDownReportsFalseThenTrueAtTheUse) {
    auto timed = sys::MakeRef<TimedPurchaseOptionRequirement>(clock, 0.0f, DateTimeOffset::MinValue());
    timed->Initialize();
    FlagLog values(timed->IsFulfilled());
    timed->OnPurchaseOptionUsed();
    // Even when the wait ends at once, observers see the false first, and both reports arrive
    // during the use, without a frame.
    EXPECT_EQ(values.values, (std::vector<bool>{true, false, true}));
}

TEST_F(RequirementTest, DisposeEndsThePendingWait) {
    clock->SetFakeNow(At(15, 12, 0));
    auto timed = sys::MakeRef<TimedPurchaseOptionRequirement>(clock, 5.0f, DateTimeOffset::MinValue());
    auto daily = sys::MakeRef<DailyPurchaseOptionRequirement>(clock, DateTimeOffset::MinValue());
    timed->Initialize();
    daily->Initialize();
    timed->OnPurchaseOptionUsed();
    daily->OnPurchaseOptionUsed();
    timed->Dispose();
    daily->Dispose();
    // By now both waits would be over: the timed one at 12:05, the daily one at midnight. The
    // flags keep the false from the use, since disposed requirements no longer update.
    SleepUntil(At(16, 12, 0));
    EXPECT_FALSE(timed->IsFulfilled()->Value());
    EXPECT_FALSE(daily->IsFulfilled()->Value());
    // Ending a wait early must be quiet: the cancelled waits may not surface as logged exceptions.
    EXPECT_EQ(log->Count(sys::LogLevel::Exception), 0u);
}

} // namespace
