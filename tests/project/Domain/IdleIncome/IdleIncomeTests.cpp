/*
 * Drives the idle income controller with a clock set by hand, a counting pop-up loader, a fake
 * advert and an engine stepped frame by frame. A test builds a Rig from the last claim and the
 * time away, initialises the controller and steps past its waiting frames, after which it either
 * loads the pop-up with a reward or declines. An open offer ends by a claim or by an advert
 * watched to success, and that is when the currency is paid and the last claim moves. The last
 * test adds the save data controller and carries one record across two rigs.
 */
#include "Domain/IdleIncome/IdleIncomeController.h"
#include "Domain/IdleIncome/IdleIncomeSaveDataController.h"
#include "Inventory/Runtime/Items/Collections/InventoryItemCollection.h"
#include "TimeProvider/TimeProvider.h"
#include "engine/Engine.h"
#include "project/Domain/IncomeFakes.h"
#include "support/TestSupport.h"
#include "tasks/Task.h"

#include <gtest/gtest.h>

namespace {

using Kavo::BigNumbers::BigNumber;
using namespace Kavo::Ringfort::IdleIncome;
using incometest::ShowResult;
using sys::DateTimeOffset;
using sys::TimeSpan;

// A fixed instant, so every expected time can be written as this plus a span.
const DateTimeOffset Start(2024, 3, 1, 12, 0, 0, TimeSpan::Zero());

// A minute at the least, an hour at the most, 2 soft currency a second.
struct Rig {
    // Declared first, so it exists before the controller is built and is destroyed after it.
    engine::Engine engine;
    sys::Ref<Kavo::TimeProviders::FakeTimeProvider> clock =
        sys::MakeRef<Kavo::TimeProviders::FakeTimeProvider>();
    sys::Ref<incometest::FakeSessionProvider> sessions = sys::MakeRef<incometest::FakeSessionProvider>();
    sys::Ref<incometest::CountingLoader> popUp = sys::MakeRef<incometest::CountingLoader>();
    sys::Ref<incometest::FakeRewardedAd> ad = sys::MakeRef<incometest::FakeRewardedAd>();
    sys::Ref<Kavo::Inventory::InventoryItemCollection> inventory =
        sys::MakeRef<Kavo::Inventory::InventoryItemCollection>();
    // Reactive so that a test can change the rate after the controller was built.
    sys::Ref<rx::ReactiveProperty<BigNumber>> perSecond =
        sys::MakeRef<rx::ReactiveProperty<BigNumber>>(BigNumber(2));
    sys::Ref<IdleIncomeConfig> config = [] {
        auto c = sys::MakeRef<IdleIncomeConfig>();
        c->MinIdleTimeSeconds = 60;
        c->MaxIdleTimeSeconds = 3600;
        return c;
    }();
    sys::Ref<IdleIncomeController> controller;

    // The time away counts from Start, not from lastClaimed: a last claim of Start plus five hours
    // with no time away puts now five hours behind the claim. The clock is set before the
    // controller is built, so the controller never sees another time.
    explicit Rig(DateTimeOffset lastClaimed, TimeSpan away) {
        clock->SetFakeNow(Start + away);
        controller = sys::MakeRef<IdleIncomeController>(clock, sessions, popUp, config, inventory,
                                                        lastClaimed, ad, perSecond);
    }
    // Steps the engine only. The fake clock stands still meanwhile, so waiting out the frames adds
    // nothing to the time away.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Step(1.0 / 60.0);
        }
    }
    // Steps one frame past the wait, so on return the first measurement has been made.
    void Run() {
        controller->Initialize();
        Frames(IdleIncomeController::FramesBeforeFirstMeasurement + 1);
    }
    // Moves on from the clock's present time, so spans add up: 100 seconds away and then 5 more
    // give Start plus 105.
    void Later(TimeSpan span) { clock->SetFakeNow(clock->GetNowUTC() + span); }
    BigNumber Soft() { return inventory->GetStackableItemAmount<BigNumber>("soft-currency")->Value(); }
    DateTimeOffset LastClaimed() { return controller->LastClaimedTime()->Value(); }
};

// The expected reward is the time away, capped at the maximum, times 2 a second: 10800 seconds are
// cut to 3600 and give 7200. Exactly 60 seconds already give 120, so the minimum itself counts.
TEST(IdleIncomeTest, TimeAwayIsOfferedWithinItsLimits) {
    struct Case {
        const char* name;
        DateTimeOffset lastClaimed;
        TimeSpan away;
        bool offered;
        float reward;
        bool claimMovesToNow; // else the last claim stays where it was
    };
    // The last two cases have no usable span to pay for: one claim lies in the future, the other
    // is a default date. Both move the claim to now, so counting can begin from a sound start.
    const Case cases[] = {
        {"below the minimum opens nothing", Start, TimeSpan::FromSeconds(59), false, 0, false},
        {"the minimum is offered", Start, TimeSpan::FromSeconds(60), true, 120, false},
        {"half the maximum", Start, TimeSpan::FromSeconds(1800), true, 3600, false},
        {"three times the maximum pays the maximum", Start, TimeSpan::FromSeconds(10800), true, 7200, false},
        {"a last claim ahead of now starts again from now, unpaid", Start + TimeSpan::FromHours(5),
         TimeSpan::Zero(), false, 0, true},
        {"a new save pays nothing and starts counting now", DateTimeOffset(), TimeSpan::FromSeconds(30),
         false, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log;
        Rig rig(c.lastClaimed, c.away);
        rig.controller->Initialize();
        // One frame short of the wait. The two frames stepped after these checks bring the total
        // to the same count that Run uses.
        rig.Frames(IdleIncomeController::FramesBeforeFirstMeasurement - 1);
        EXPECT_EQ(rig.popUp->loads, 0) << "nothing is measured before ten frames";
        EXPECT_EQ(rig.LastClaimed(), c.lastClaimed);
        rig.Frames(2);
        EXPECT_EQ(rig.popUp->loads, c.offered ? 1 : 0);
        EXPECT_EQ(rig.controller->IsPopUpLoaded(), c.offered);
        EXPECT_EQ(rig.controller->LastIdleReward(), BigNumber(c.reward));
        EXPECT_EQ(rig.LastClaimed(), c.claimMovesToNow ? rig.clock->GetNowUTC() : c.lastClaimed)
            << "an offer moves the last claim only once it ends";
        // Opening an offer pays nothing by itself, even where a reward is shown.
        EXPECT_EQ(rig.Soft(), BigNumber(0));
    }
}

// 50 seconds are too few, but the last claim stays at Start, so 20 more make 70 and pay 140.
// Moving the claim on a declined measurement would lose short absences.
TEST(IdleIncomeTest, TimeBelowTheMinimumKeepsAddingUpAcrossSessions) {
    Rig rig(Start, TimeSpan::FromSeconds(50));
    rig.Run();
    EXPECT_EQ(rig.popUp->loads, 0);
    rig.Later(TimeSpan::FromSeconds(20));
    // A raised session count measures at once; no frame is stepped here.
    rig.sessions->count->SetValue(2);
    EXPECT_EQ(rig.popUp->loads, 1);
    EXPECT_EQ(rig.controller->CurrentIdleTime(), TimeSpan::FromSeconds(70));
    EXPECT_EQ(rig.controller->LastIdleReward(), BigNumber(140));

    // 670 seconds have now passed since the last claim, worth 1340 if measured again, but the open
    // offer keeps its 140.
    rig.Later(TimeSpan::FromSeconds(600));
    rig.sessions->count->SetValue(3);
    EXPECT_EQ(rig.popUp->loads, 1) << "a new session while offered does nothing";
    EXPECT_EQ(rig.controller->LastIdleReward(), BigNumber(140));
}

TEST(IdleIncomeTest, ClaimingPaysOnceClosesAndRestartsTheClock) {
    Rig rig(Start, TimeSpan::FromSeconds(100));
    rig.Run();
    // These 5 seconds fall between offer and claim. The claim pays the 200 that was offered, not
    // 210, and the last claim becomes the moment of claiming.
    rig.Later(TimeSpan::FromSeconds(5));
    rig.controller->ClaimIdleReward();
    EXPECT_EQ(rig.Soft(), BigNumber(200));
    EXPECT_EQ(rig.popUp->unloads, 1);
    EXPECT_FALSE(rig.controller->IsPopUpLoaded());
    EXPECT_EQ(rig.controller->LastIdleReward(), BigNumber(0));
    EXPECT_EQ(rig.LastClaimed(), Start + TimeSpan::FromSeconds(105));

    // Caught by hand because the message is checked as well as the type.
    try {
        rig.controller->ClaimIdleReward();
        FAIL() << "claimed twice";
    } catch (const sys::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Idle pop up is not loaded");
    }
    EXPECT_EQ(rig.Soft(), BigNumber(200));
    EXPECT_THROW(rig.controller->WatchDoubleIncomeAd().Result(), sys::InvalidOperationException);
}

TEST(IdleIncomeTest, TheAdvertDoublesTheOfferOrLeavesItOpen) {
    Rig rig(Start, TimeSpan::FromSeconds(100));
    rig.Run();
    // A failed advert must leave the offer as it was, so that the player can try again or claim it
    // plainly.
    rig.ad->result = ShowResult::Failure;
    EXPECT_FALSE(rig.controller->WatchDoubleIncomeAd().Result());
    EXPECT_TRUE(rig.controller->IsPopUpLoaded());
    EXPECT_EQ(rig.Soft(), BigNumber(0));

    rig.ad->result = ShowResult::Success;
    EXPECT_TRUE(rig.controller->WatchDoubleIncomeAd().Result());
    // Twice the offer of 100 seconds at 2 a second; the single unload shows that the failed try
    // closed nothing.
    EXPECT_EQ(rig.Soft(), BigNumber(400));
    EXPECT_FALSE(rig.controller->IsPopUpLoaded());
    EXPECT_EQ(rig.popUp->unloads, 1);
}

TEST(IdleIncomeTest, AnAdvertThatEndsAfterTheOfferWasClaimedPaysNothingMore) {
    Rig rig(Start, TimeSpan::FromSeconds(100));
    rig.Run();
    // Keeps the advert running until Finish is called, which leaves room for a claim in between.
    rig.ad->hold = true;
    auto watch = rig.controller->WatchDoubleIncomeAd();
    rig.controller->ClaimIdleReward();
    // The watch began while the offer was open, so the controller has to look at the offer again
    // when the advert ends. Otherwise 400 would be added to the 200 already claimed.
    rig.ad->Finish(ShowResult::Success);
    EXPECT_FALSE(watch.Result());
    EXPECT_EQ(rig.Soft(), BigNumber(200));
    EXPECT_EQ(rig.popUp->unloads, 1);
}

TEST(IdleIncomeTest, WithoutIncomeNothingOpensAndTheClockRestarts) {
    Rig rig(Start, TimeSpan::FromSeconds(1000));
    // 1000 seconds lie within the limits, so only the zero rate keeps the pop-up shut. The claim
    // moves all the same, and that time is not paid later when income begins.
    rig.perSecond->SetValue(BigNumber(0));
    rig.Run();
    EXPECT_EQ(rig.popUp->loads, 0);
    EXPECT_EQ(rig.LastClaimed(), Start + TimeSpan::FromSeconds(1000));
}

TEST(IdleIncomeTest, DisposingBeforeTheFirstMeasurementEndsItsWait) {
    Rig rig(Start, TimeSpan::FromSeconds(1000));
    // Both counts are taken before Initialize and compared as differences, so whatever else is
    // already waiting or alive does not matter.
    const auto waiting = rig.engine.Loop().PendingCount(tasks::PlayerLoopTiming::Update);
    const auto live = tasks::LiveTaskCount();
    rig.controller->Initialize();
    EXPECT_GT(tasks::LiveTaskCount(), live);
    EXPECT_EQ(rig.engine.Loop().PendingCount(tasks::PlayerLoopTiming::Update), waiting + 1);
    rig.controller->Dispose();
    // Longer than the wait, so a measurement that survived the disposal would show itself, and the
    // loop has frames in which to let go of its entry.
    rig.Frames(30);
    EXPECT_EQ(rig.engine.Loop().PendingCount(tasks::PlayerLoopTiming::Update), waiting);
    EXPECT_EQ(tasks::LiveTaskCount(), live) << "the wait's coroutine is gone";
    // The session count must no longer be followed either.
    rig.sessions->count->SetValue(2);
    EXPECT_EQ(rig.popUp->loads, 0);

    // A controller dropped while it waits is not kept alive by the wait.
    Rig dropped(Start, TimeSpan::FromSeconds(1000));
    dropped.controller->Initialize();
    // Watches the controller without owning it. After the reset below it must be gone at once,
    // before any frame runs, which shows that the wait holds no owning reference.
    sys::WeakRef<IdleIncomeController> weak = dropped.controller;
    dropped.controller.reset();
    EXPECT_TRUE(weak.expired());
    dropped.Frames(30);
    EXPECT_EQ(dropped.popUp->loads, 0);
}

TEST(IdleIncomeTest, AnOfferLeftOpenWhenTheGameClosesIsOfferedAgain) {
    // Plays the part of the saved file: it outlives the first rig and gives the second one its
    // last claim.
    auto record = std::make_shared<IdleIncomeSaveData>();
    record->LastClaimedTime = Start;
    {
        Rig first(record->LastClaimedTime, TimeSpan::FromSeconds(600));
        auto saving = sys::MakeRef<IdleIncomeSaveDataController>(first.controller, record);
        int signals = 0;
        auto subscription =
            saving->OnSaveDataChangedAsObservable()->Subscribe([&](const rx::Unit&) { ++signals; });
        // The subscription above comes first, so a signal raised during initialisation is counted
        // too.
        saving->Initialize();
        first.Run();
        EXPECT_TRUE(first.controller->IsPopUpLoaded());
        EXPECT_EQ(record->LastClaimedTime, Start);
        EXPECT_EQ(signals, 1);
        saving->Dispose();
    } // the game closes with the pop-up open
    // Still counted from Start, since the unclaimed offer left the record alone. The 600 seconds
    // offered before and 60 more make 660, so the new offer is 1320 and replaces the old one
    // instead of adding to it.
    Rig second(record->LastClaimedTime, TimeSpan::FromSeconds(660));
    auto saving = sys::MakeRef<IdleIncomeSaveDataController>(second.controller, record);
    saving->Initialize();
    second.Run();
    EXPECT_EQ(second.controller->LastIdleReward(), BigNumber(1320));
    second.controller->ClaimIdleReward();
    // The claim reaches the record through the save data controller, with no call to save.
    EXPECT_EQ(record->LastClaimedTime, Start + TimeSpan::FromSeconds(660));
}

} // namespace
