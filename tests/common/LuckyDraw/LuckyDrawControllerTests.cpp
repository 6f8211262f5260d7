/*
 * Runs the lucky draw controller against a fake inventory, clock and random source held by a rig,
 * and checks its spins, its choice of event and its saved state. A test fills in events and reward
 * sets, then calls Make with the saved slots, event id and cycle index, so the configuration has
 * to be complete before Make. A spin takes the price, runs the caller's animation, then claims the
 * slot and grants its rewards. Events follow the clock, which Later moves forward, and a change of
 * event or cycle empties the claimed slots.
 */
#include "LuckyDrawRig.h"
#include "support/PendingWaits.h"
#include "system/Exceptions.h"
#include "tasks/TaskCompletionSource.h"

#include <gtest/gtest.h>
#include <set>

namespace luckydrawtest {
namespace {

using Kavo::Inventory::InventoryItemChange;

// Gives 0 to count - 1, used as a list of slots already won. The number of spins taken follows
// from the number of claimed slots, so Range(4) puts the next spin at the fifth.
std::vector<std::int32_t> Range(std::int32_t count) {
    std::vector<std::int32_t> out;
    for (std::int32_t i = 0; i < count; ++i) {
        out.push_back(i);
    }
    return out;
}

// A processor that passes every reward unchanged and records whether its slot was won.
sys::Ref<rx::IDisposable> RecordClaimedFlags(LuckyDrawController& draw, std::vector<bool>& flags) {
    // The processor keeps a reference to the caller's vector, so the returned handle must be
    // disposed before that vector goes out of scope.
    return draw.RewardsProcessingPipeline()->AddProcessor(
        [&flags](sys::Ref<LuckyDrawProcessingReward> reward) {
            flags.push_back(reward->IsClaimed);
            return reward;
        },
        nullptr, 0);
}

// The price index is the number of spins taken, capped at the last price. With prices 1, 2, 3 and
// four spins taken, index 4 becomes 2 and the fifth spin costs 3, leaving 97 of 100 gems. A
// fractional amount loses its fraction instead of being rounded, so 2.9 takes 2.
TEST(LuckyDrawControllerTest, EachSpinCostsItsPriceThePastLastOneTheLastTruncatedToAWholeAmount) {
    struct Case {
        const char* name;
        std::vector<SerializableInventoryItemCollection> prices;
        std::int32_t spinsTaken;
        int removed;
    };
    const Case cases[] = {
        {"the first spin", {Bundle("gems:1"), Bundle("gems:2"), Bundle("gems:3")}, 0, 1},
        {"the third spin", {Bundle("gems:1"), Bundle("gems:2"), Bundle("gems:3")}, 2, 3},
        {"spin 5 of 3 prices costs the third", {Bundle("gems:1"), Bundle("gems:2"), Bundle("gems:3")}, 4, 3},
        {"a fractional price of 2.9 removes 2", {Bundle("", "gems:2.9")}, 0, 2},
        {"only the first item of a price counts", {Bundle("gems:4|coins:50")}, 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        // Eight slots of equal weight leave at least four to win even in the case with four
        // already claimed.
        rig.sets = {RewardSet(std::vector<float>(8, 1.0f), c.prices)};
        auto& draw = rig.Make({Range(c.spinsTaken), std::string("spring")});
        ASSERT_EQ(draw.SpinsSinceEventStart()->Value(), c.spinsTaken);
        EXPECT_TRUE(rig.Spin());
        EXPECT_EQ(rig.Amount("gems"), 100 - c.removed);
        EXPECT_EQ(draw.SpinsSinceEventStart()->Value(), c.spinsTaken + 1);
    }
}

TEST(LuckyDrawControllerTest, APriceThatIsNoStackOfNumbersIsRefused) {
    Rig rig;
    rig.sets = {RewardSet({1, 1}, {Bundle("", "", "ticket")})};
    rig.Make({{}, std::string("spring")});
    auto task = rig.draw->TrySpin(nullptr);
    // The error arrives through the task and is not thrown out of TrySpin itself, so callers see
    // it when they ask for the result.
    ASSERT_TRUE(task.IsFaulted());
    try {
        task.Result();
        FAIL();
    } catch (const sys::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Unsupported item type.");
    }
    EXPECT_TRUE(rig.Claimed().empty());
}

// Several seeds give different winning orders, so the claimed slots are compared as a set. Three
// spins at 1 gem each use up the slots 0, 2 and 3 and leave 97 gems; the fourth spin must return
// false without touching that amount.
TEST(LuckyDrawControllerTest, AZeroWeightSlotIsNeverWonAndAWonSlotNeverAgainThenNothingIsTaken) {
    for (std::uint64_t seed : {1u, 2u, 3u, 42u, 1234u}) {
        SCOPED_TRACE(seed);
        Rig rig;
        rig.random.Seed(seed);
        rig.sets = {RewardSet({1, 0, 2, 0.5f}, {Bundle("gems:1")})};
        auto& draw = rig.Make({{}, std::string("spring")});
        for (int spin = 0; spin < 3; ++spin) {
            EXPECT_TRUE(rig.Spin());
        }
        const auto claimed = rig.Claimed();
        EXPECT_EQ(std::set<std::int32_t>(claimed.begin(), claimed.end()), (std::set<std::int32_t>{0, 2, 3}));
        // Only the weightless slot is left: nothing can be won, so nothing is paid.
        EXPECT_FALSE(rig.Spin());
        EXPECT_EQ(rig.Amount("gems"), 97);
        EXPECT_EQ(draw.ClaimedSlots()->Count(), 3);
    }
}

// The weights 1, 0, 2, 1, 0 have running sums 1, 1, 3, 4, 4, and the winner is the first slot
// whose sum is above the draw. A draw of 1 is not below the sums of slots 0 and 1, so it wins slot
// 2. A draw of 4 is below no sum and falls back to slot 3, the last with weight. With slot 3
// claimed the total is 3, and a draw of 3 falls back to slot 2.
TEST(LuckyDrawControllerTest, ADrawOfExactlyTheTotalWinsTheLastUnclaimedSlotWithWeight) {
    struct Case {
        const char* name;
        float draw;
        std::vector<std::int32_t> claimed;
        std::int32_t won;
    };
    const Case cases[] = {
        {"zero wins the first slot with weight", 0.0f, {}, 0},
        {"just below a running sum stays in that slot", 0.999f, {}, 0},
        {"the running sum itself is the next slot's", 1.0f, {}, 2},
        {"the total wins the last slot with weight", 4.0f, {}, 3},
        {"the total skips a weightless last slot", 3.0f, {3}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.sets = {RewardSet({1, 0, 2, 1, 0}, {Bundle("gems:1")})};
        // The pinned draw is measured in weight units up to the total, not as a fraction from 0 to
        // 1.
        rig.pinned = c.draw;
        rig.Make({c.claimed, std::string("spring")});
        // No slot has the index -1, so the value also shows whether the action ran.
        std::int32_t animated = -1;
        auto task = rig.draw->TrySpin([&](std::int32_t slot) {
            animated = slot;
            return tasks::Task<>::CompletedTask();
        });
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_TRUE(task.Result());
        EXPECT_EQ(animated, c.won);
        // New wins are appended, which makes the last entry the slot just won, even in the case
        // that starts with slot 3 claimed.
        EXPECT_EQ(rig.Claimed().back(), c.won);
    }
}

// A refusal is an ordinary false result, not a faulted task. The player has 100 gems, so a price
// of 101 is just out of reach.
TEST(LuckyDrawControllerTest, ARefusedPaymentNoCurrentEventOrNothingLeftToWinGivesFalseAndChangesNothing) {
    struct Case {
        const char* name;
        std::vector<sys::Ref<LuckyDrawEventConfig>> events;
        const char* price;
        std::vector<std::int32_t> claimed;
    };
    const Case cases[] = {
        {"too few gems", {Event("spring", T0 - 60, T0 + 3600)}, "gems:101", {}},
        {"an item the player lacks", {Event("spring", T0 - 60, T0 + 3600)}, "tokens:1", {}},
        {"no current event", {Event("past", T0 - 600, T0 - 60)}, "gems:1", {}},
        {"every slot claimed", {Event("spring", T0 - 60, T0 + 3600)}, "gems:1", {1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.events = c.events;
        rig.sets = {RewardSet({1, 1}, {Bundle(c.price)})};
        auto& draw = rig.Make({c.claimed, std::string("spring")});
        std::vector<InventoryItemChange> removed;
        // Watching removals catches a price that is taken and then given back, which the final
        // amount of 100 alone would not show.
        auto watch = rig.inventory->ObserveRemove()->Subscribe(
            [&](const InventoryItemChange& e) { removed.push_back(e); });
        bool animated = false;
        auto task = draw.TrySpin([&](std::int32_t) {
            animated = true;
            return tasks::Task<>::CompletedTask();
        });
        watch->Dispose();
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_FALSE(task.Result());
        EXPECT_FALSE(animated);
        EXPECT_TRUE(removed.empty());
        EXPECT_EQ(rig.Amount("gems"), 100);
        // The saved order 1, 0 has to survive as well, since the lists are compared element by
        // element.
        EXPECT_EQ(rig.Claimed(), c.claimed);
    }
}

TEST(LuckyDrawControllerTest, ASpinGrantsItsSlotOnceWhenClaimedAfterThePricePaidBeforeTheAnimation) {
    Rig rig;
    rig.pinned = 2.5f; // slot 2, which pays 3 coins
    rig.Make({{}, std::string("spring")});
    std::vector<std::string> faucets;
    auto watch = rig.inventory->ObserveAdd()->Subscribe(
        [&](const InventoryItemChange& e) { faucets.push_back(e.item->Id() + "/" + e.source); });
    // The pipeline sees the won slot's rewards as not yet claimed.
    std::vector<bool> claimedFlags;
    auto processor = RecordClaimedFlags(*rig.draw, claimedFlags);
    // This task stays open until the test completes it, which holds the spin between payment and
    // claim so that the state there can be inspected.
    auto animation = sys::MakeRef<tasks::TaskCompletionSource<>>();
    auto task = rig.draw->TrySpin([&](std::int32_t) { return animation->Task(); });
    EXPECT_EQ(rig.Amount("gems"), 99) << "the price is taken before the animation";
    EXPECT_TRUE(rig.Claimed().empty());
    EXPECT_TRUE(faucets.empty());
    // Drops whatever was recorded while the spin was waiting, so the single flag checked below
    // comes from granting the rewards.
    claimedFlags.clear();
    // Completing the animation carries the spin through to its end within this call: the task is
    // checked next without an engine frame in between.
    animation->TrySetResult();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(rig.Claimed(), std::vector<std::int32_t>{2});
    EXPECT_EQ(faucets, std::vector<std::string>{"coins/LuckyDrawSpin"});
    EXPECT_EQ(rig.Amount("coins"), 3);
    EXPECT_EQ(claimedFlags, std::vector<bool>{false});
    // A few more frames would bring out a second grant that was left queued on the engine loop.
    rig.Frames(3);
    EXPECT_EQ(rig.Amount("coins"), 3) << "granted once";
    processor->Dispose();
    watch->Dispose();
}

// The price is gone before the action runs, so a failing action must not cost the player the
// prize. Slot 0 is claimed and its 1 coin granted for the 1 gem paid, and after that the error
// still reaches the caller. Both ways to fail are covered: a task that is faulted and an exception
// thrown before any task exists.
TEST(LuckyDrawControllerTest, ASpinActionThatFailsStillClaimsAndGrantsItsSlotThenFails) {
    struct Case {
        const char* name;
        bool throwsAtOnce;
    };
    for (const auto& c : {Case{"a faulted animation", false}, Case{"an action that throws", true}}) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.pinned = 0.5f;
        rig.Make({{}, std::string("spring")});
        auto task = rig.draw->TrySpin([&](std::int32_t) -> tasks::Task<> {
            if (c.throwsAtOnce) {
                throw sys::InvalidOperationException("no screen");
            }
            return tasks::Task<>::FromException(sys::InvalidOperationException("no screen"));
        });
        ASSERT_TRUE(task.IsFaulted());
        EXPECT_THROW(task.Result(), sys::InvalidOperationException);
        EXPECT_EQ(rig.Claimed(), std::vector<std::int32_t>{0});
        EXPECT_EQ(rig.Amount("coins"), 1);
        EXPECT_EQ(rig.Amount("gems"), 99);
    }
}

TEST(LuckyDrawControllerTest, TheSlotsRewardsFollowTheEventAndSayWhetherTheSlotIsWon) {
    Rig rig;
    rig.Make({{1}, std::string("spring")});
    auto slot1 = rig.draw->GetRewardsForSlot(1);
    // The same object has to come back, so that a subscriber and a later caller watch one
    // property.
    EXPECT_EQ(slot1, rig.draw->GetRewardsForSlot(1)) << "kept per slot";
    std::vector<bool> claimedFlags;
    auto processor = RecordClaimedFlags(*rig.draw, claimedFlags);
    const auto rewards = slot1->Value().Enumerate();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->Id(), "coins");
    EXPECT_EQ(rig.draw->GetRewardsForSlot(0)->Value().Enumerate().size(), 1u);
    // The flags come in the order in which the slots were read: slot 1 was saved as won, slot 0
    // was not.
    EXPECT_EQ(claimedFlags, (std::vector<bool>{true, false}));
    EXPECT_EQ(rig.draw->GetRarityForSlot(1), LuckyDrawItemConfig::Rarity::Rare);
    processor->Dispose();
    rig.Later(3600);
    EXPECT_EQ(rig.CurrentId(), "none");
    // The property fetched before the event ended is read again here, so it must follow the event
    // and not keep its old rewards.
    EXPECT_TRUE(slot1->Value().Enumerate().empty());
    EXPECT_TRUE(rig.draw->NextSpinCost()->Value().empty());
    EXPECT_EQ(rig.draw->TimeLeftUntilCurrentEventEnd(), sys::TimeSpan::Zero());
    // Without a current event the rewards, the price and the time left have an empty or zero value
    // to return. A rarity has none, so this call throws.
    EXPECT_THROW(rig.draw->GetRarityForSlot(1), sys::InvalidOperationException);
}

// Saved slots survive when the saved event id matches the current event and, for a repeating
// event, the saved cycle has not ended. In the other cases, including a record without an event
// id, they are dropped.
TEST(LuckyDrawControllerTest, SavedSlotsStayOnlyWithTheEventTheyWereWonIn) {
    struct Case {
        const char* name;
        std::vector<sys::Ref<LuckyDrawEventConfig>> events;
        Saved saved;
        const char* current;
        std::vector<std::int32_t> claimed;
    };
    // One cycle takes 5400 seconds, 3600 open and 1800 waiting. Cycle 17 ran from T0 - 8200 to T0
    // - 4600, so slots saved with index 17 are gone.
    const auto daily = [] { return Event("daily", T0 - 100'000, T0 - 100'000 + 3600, true, 1800); };
    const Case cases[] = {
        {"index 0, another event current at start",
         {Event("spring", T0 - 60, T0 + 3600)},
         {{1, 2}, "old", 0},
         "spring",
         {}},
        {"index 0, the saved event current at start",
         {Event("spring", T0 - 60, T0 + 3600)},
         {{1, 2}, "spring", 0},
         "spring",
         {1, 2}},
        {"a new record", {Event("spring", T0 - 60, T0 + 3600)}, {{1}, std::nullopt, 0}, "spring", {}},
        {"slots of a default cycle, a regular event current at start",
         {daily(), Event("spring", T0 - 60, T0 + 3600)},
         {{1, 2}, "daily", 19},
         "spring",
         {}},
        // Cycle 19 runs from T0 - 100000 + 19 * 5400 = T0 + 2600 on: it is coming, not over.
        {"slots of a default cycle, the default event's next start",
         {daily()},
         {{1, 2}, "daily", 19},
         "daily",
         {1, 2}},
        {"slots of a default cycle that has ended", {daily()}, {{1, 2}, "daily", 17}, "daily", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.events = c.events;
        rig.Make(c.saved);
        EXPECT_EQ(rig.CurrentId(), c.current);
        EXPECT_EQ(rig.Claimed(), c.claimed);
    }
}

// Cycles start 5400 seconds apart. Cycle 0 ran from T0 - 6000 to T0 - 2400 and is skipped; cycle 1
// runs from T0 - 600 to T0 + 3000, which gives index 1 and 3000 seconds left.
TEST(LuckyDrawControllerTest, ADefaultEventStartedLateSkipsEndedCyclesAndRunsTheCurrentOne) {
    const std::int64_t s = T0 - 6000;
    Rig rig;
    rig.events = {Event("daily", s, s + 3600, true, 1800)};
    auto& draw = rig.Make({{0, 1}, std::string("daily"), 0});
    EXPECT_EQ(rig.CurrentId(), "daily");
    EXPECT_TRUE(draw.IsEventActive()->Value());
    EXPECT_EQ(draw.CurrentRestartCycleIndex()->Value(), 1);
    EXPECT_EQ(draw.TimeLeftUntilCurrentEventEnd(), sys::TimeSpan::FromSeconds(3000));
    EXPECT_TRUE(rig.Claimed().empty()) << "the skipped cycle took its slots with it";

    // At the cycle's end the next one is current at once and, like any upcoming event, open.
    EXPECT_TRUE(rig.Spin());
    rig.Later(3000);
    EXPECT_EQ(draw.CurrentRestartCycleIndex()->Value(), 2);
    EXPECT_EQ(rig.CurrentId(), "daily");
    EXPECT_TRUE(rig.Claimed().empty());
    EXPECT_TRUE(draw.IsEventActive()->Value());
    // At T0 + 3000 the controller already counts towards the end of cycle 2, which starts at T0 +
    // 4800 and ends at T0 + 8400. The time left therefore includes the wait of 1800 seconds.
    EXPECT_EQ(draw.TimeLeftUntilCurrentEventEnd(), sys::TimeSpan::FromSeconds(1800 + 3600));
    // This stops one second before the end of cycle 2, so the next step of one second pins down
    // the exact moment of the change.
    rig.Later(1800 + 3599);
    EXPECT_EQ(draw.CurrentRestartCycleIndex()->Value(), 2);
    rig.Later(1);
    EXPECT_EQ(draw.CurrentRestartCycleIndex()->Value(), 3);
}

TEST(LuckyDrawControllerTest, AnUpcomingRegularEventComesBeforeTheDefaultAndIsActiveBeforeItStarts) {
    Rig rig;
    rig.events = {Event("daily", T0 - 100'000, T0 - 100'000 + 3600, true, 1800),
                  Event("summer", T0 + 600, T0 + 4200, false, 0, "summer-set")};
    rig.sets.push_back(RewardSet({1}, {Bundle("gems:5")}, "summer-set"));
    auto& draw = rig.Make();
    EXPECT_EQ(rig.CurrentId(), "summer");
    EXPECT_TRUE(draw.IsEventActive()->Value());
    // The time left runs to the event's end even before its start: 600 seconds of waiting plus
    // 3600 of running.
    EXPECT_EQ(draw.TimeLeftUntilCurrentEventEnd(), sys::TimeSpan::FromSeconds(4200));
    EXPECT_EQ(draw.CurrentEventRewardConfig()->Value()->Id, "summer-set");
    rig.Later(600);
    EXPECT_TRUE(draw.IsEventActive()->Value());
    rig.Later(3600);
    EXPECT_EQ(rig.CurrentId(), "daily") << "after it, the default event";
}

TEST(LuckyDrawControllerTest, WhenTheFirstEventByStartHasEndedOnlyLaterEventsOrTheDefaultAreOffered) {
    struct Case {
        const char* name;
        bool withLater;
        const char* current;
    };
    for (const auto& c : {Case{"a later event", true, "autumn"}, Case{"else the default", false, "daily"}}) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.events = {Event("daily", T0 - 100'000, T0 - 100'000 + 3600, true, 1800),
                      Event("early", T0 - 60, T0 + 10), Event("running", T0 + 5, T0 + 9000)};
        if (c.withLater) {
            rig.events.push_back(Event("autumn", T0 + 20'000, T0 + 30'000));
        }
        // While this is false no event becomes current. That delays the choice until T0 + 100,
        // when "early" is over although it had not ended at construction.
        rig.startable->SetValue(false);
        auto& draw = rig.Make();
        EXPECT_EQ(rig.CurrentId(), "none");
        rig.Later(100);
        EXPECT_EQ(rig.CurrentId(), "none") << "not startable yet";
        rig.startable->SetValue(true);
        rig.Frames(1);
        // "early" has ended and is first by start: "running" is never current.
        EXPECT_EQ(rig.CurrentId(), c.current);
        EXPECT_TRUE(draw.IsEventActive()->Value());
    }
}

// One large jump of the clock stands for the time away. The second case skips the start and the
// end together, so the event must end without ever having been seen running.
TEST(LuckyDrawControllerTest, AnEventWhoseEndPassedWhileSuspendedEndsOnTheFirstFrameAfter) {
    struct Case {
        const char* name;
        sys::Ref<LuckyDrawEventConfig> event;
        std::int64_t away;
    };
    const Case cases[] = {
        {"a regular event", Event("spring", T0 - 60, T0 + 3600), 4000},
        {"a regular event that had not started", Event("spring", T0 + 60, T0 + 3600), 7200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.events = {c.event};
        auto& draw = rig.Make();
        ASSERT_TRUE(draw.IsEventActive()->Value());
        rig.Later(c.away);
        EXPECT_FALSE(draw.IsEventActive()->Value());
        EXPECT_EQ(rig.CurrentId(), "none");
        EXPECT_FALSE(rig.Spin());
        EXPECT_EQ(rig.Amount("gems"), 100);
    }
    // A default cycle that ended meanwhile gives way to the next one, with no slot won in it.
    Rig rig;
    rig.events = {Event("daily", T0 - 60, T0 + 3540, true, 1800)};
    auto& draw = rig.Make();
    // A slot has to be won first, otherwise the empty claimed list below would prove nothing.
    ASSERT_TRUE(rig.Spin());
    rig.Later(4000);
    EXPECT_EQ(draw.CurrentRestartCycleIndex()->Value(), 1);
    EXPECT_TRUE(rig.Claimed().empty());
    // Cycle 1 starts at T0 - 60 + 5400 = T0 + 5340. At T0 + 4000 that is 1340 seconds away, and
    // the cycle then stays open for 3600.
    EXPECT_EQ(draw.TimeLeftUntilCurrentEventEnd(), sys::TimeSpan::FromSeconds(1340 + 3600));
}

TEST(LuckyDrawControllerTest, NoLifetimeRunsAfterDispose) {
    Rig rig;
    auto& draw = rig.Make();
    rig.Frames(1);
    // Taken as a baseline, so other waits on the same loop do not disturb the count. Dispose must
    // remove exactly one.
    const auto running = testsupport::PendingWaits(rig.engine.Loop());
    draw.Dispose();
    // Gives the cancelled wait a frame in which to leave the loop before it is counted again.
    rig.Frames(1);
    EXPECT_EQ(testsupport::PendingWaits(rig.engine.Loop()), running - 1);
    rig.Later(7200);
    // The clock is far past the event's end, yet the state stays as it was at Dispose because
    // nothing is left running to change it.
    EXPECT_EQ(rig.CurrentId(), "spring");
    EXPECT_TRUE(draw.IsEventActive()->Value());
}

// Events that have not ended must have distinct starts, and reward sets distinct ids; a clash
// surfaces from Make. In the second setup "a" ended at T0 - 100, so its start no longer clashes
// with that of "b".
TEST(LuckyDrawControllerTest, DuplicateStartsOfEventsNotEndedAndDuplicateRewardSetIdsFailConstruction) {
    Rig rig;
    rig.events = {Event("a", T0 + 10, T0 + 100), Event("b", T0 + 10, T0 + 200)};
    EXPECT_THROW(rig.Make(), sys::ArgumentException);
    rig.events = {Event("a", T0 - 200, T0 - 100), Event("b", T0 - 200, T0 + 200)};
    EXPECT_NO_THROW(rig.Make()) << "an ended event is not held";
    // The events are valid by now, so the exception can come from the repeated set id alone.
    rig.sets.push_back(rig.sets.front());
    EXPECT_THROW(rig.Make(), sys::ArgumentException);
}

} // namespace
} // namespace luckydrawtest
