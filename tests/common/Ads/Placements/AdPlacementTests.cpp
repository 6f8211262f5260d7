/*
 * Checks two kinds of advert placement against simulated time: a manager that offers timed
 * placements in turn, and a buff that each watched advert extends. Small rigs build the object
 * under test and step the engine in fixed frames, so the delays can be worked out exactly. Adverts
 * are fakes that answer at once, which lets the tests read a watch's result without running a
 * frame. The disposal tests take counts of pending waits and live coroutines before the cycle or
 * countdown starts and expect the same counts after it ends.
 */
#include "Ads/Placements/ExtendableBuffAdPlacement.h"
#include "Ads/Placements/TimedAdPlacement.h"
#include "Ads/Placements/TimedAdPlacementManager.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "support/FakeRewardedAd.h"
#include "tasks/Task.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Kavo::Ads;
using incometest::FakeRewardedAd;
using incometest::ShowResult;

// Its answers to the manager are set by the test, and its name lets the offers be compared as
// text. The default of 2 s active makes a full round 3 s with the manager's 1 s interval.
class NamedPlacement final : public TimedAdPlacement {
public:
    NamedPlacement(std::string name, std::int32_t priority, float activeTime = 2.0f)
        : TimedAdPlacement(sys::MakeRef<FakeRewardedAd>()), name(std::move(name)), priority_(priority),
          activeTime_(activeTime) {}
    bool CanBeActivated() const override { return canBeActivated; }
    std::int32_t ShowPriority() const override { return priority_; }
    float ActiveTimeInSeconds() const override { return activeTime_; }

    std::string name;
    // Can be changed during a test; the manager then sees the new answer at its next choice.
    bool canBeActivated = true;
    int rewards = 0;

protected:
    void OnSuccessfulWatch() override { ++rewards; }

private:
    std::int32_t priority_;
    float activeTime_;
};

struct ManagerRig {
    engine::Engine engine;
    sys::Random random{7};
    // Declared after the generator it is built on, so it is destroyed before it. The fixed seed
    // makes runs repeatable.
    engine::Random::Scope scope{random};
    sys::Ref<rx::ReactiveProperty<bool>> enabled = sys::MakeRef<rx::ReactiveProperty<bool>>(true);
    // While this is false the time left of the current offer stands still.
    sys::Ref<rx::ReactiveProperty<bool>> tick = sys::MakeRef<rx::ReactiveProperty<bool>>(true);
    std::vector<sys::Ref<NamedPlacement>> placements;
    sys::Ref<TimedAdPlacementManager> manager;
    std::vector<std::string> offered;
    sys::Ref<rx::IDisposable> follow;

    // The placements must be filled in before this call, since the manager is given a copy of the
    // list.
    void Make() {
        auto config = sys::MakeRef<TimedAdPlacementManagerConfig>();
        // Both ends of each range are equal, so the delays are exactly 1 s and chance affects only
        // which placement is picked.
        config->InitialDelayRangeInSeconds = {1.0f, 1.0f};
        config->AdFrequencyRangeInSeconds = {1.0f, 1.0f};
        std::vector<sys::Ref<ITimedAdPlacement>> ads(placements.begin(), placements.end());
        manager = sys::MakeRef<TimedAdPlacementManager>(config, ads, enabled, tick);
        // Subscribed before Initialize so that the first offer is not missed. The null between two
        // offers fails the cast and is not recorded.
        follow = manager->ActiveTimedAd()->Subscribe([this](const sys::Ref<ITimedAdPlacement>& ad) {
            if (auto named = std::dynamic_pointer_cast<NamedPlacement>(ad)) {
                offered.push_back(named->name);
            }
        });
        manager->Initialize();
    }
    void Seconds(double seconds) {
        // Adding a half rounds to the nearest whole frame, so a product such as 0.1 * 60 cannot
        // lose a frame to floating-point error. A request of 1.0 / 60 gives exactly one frame.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            engine.Step(1.0 / 60.0);
        }
    }
    std::size_t Waiting() { return engine.Loop().PendingCount(tasks::PlayerLoopTiming::Update); }
};

TEST(TimedAdPlacementManagerTest, NeverOffersTheSamePlacementTwiceInARowWhenThereIsAChoice) {
    struct Case {
        std::vector<std::string> names;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{"A", "B"}, {"A", "B", "A", "B", "A", "B"}},
        {{"A"}, {"A", "A", "A", "A", "A", "A"}},
    };
    for (const auto& c : cases) {
        ManagerRig rig;
        for (const auto& name : c.names) {
            rig.placements.push_back(sys::MakeRef<NamedPlacement>(name, 0));
        }
        rig.Make();
        rig.Seconds(0.9);
        EXPECT_TRUE(rig.offered.empty()) << "the first delay";
        // This brings the total to 17.9 s. Offers begin at about 1, 4, 7, 10, 13 and 16 s, and the
        // seventh would come at 19 s, so exactly six are seen.
        rig.Seconds(3 * 6 - 0.9 - 0.1); // each round: 2 s offered, 1 s apart
        ASSERT_EQ(rig.offered.size(), 6u);
        // Which of two comes first is random; after it they alternate.
        if (c.names.size() == 2 && rig.offered[0] == "B") {
            // Swaps the two names throughout, so one expected list serves both starting orders.
            for (auto& name : rig.offered) {
                name = name == "A" ? "B" : "A";
            }
        }
        EXPECT_EQ(rig.offered, c.expected);
    }
}

TEST(TimedAdPlacementManagerTest, TheHighestPriorityAmongThoseThatCanBeOfferedIsChosen) {
    ManagerRig rig;
    rig.placements = {sys::MakeRef<NamedPlacement>("low", 0), sys::MakeRef<NamedPlacement>("high", 5),
                      sys::MakeRef<NamedPlacement>("off", 9)};
    // The highest number of the three, but it cannot be offered, so priority must be compared only
    // among the others.
    rig.placements[2]->canBeActivated = false;
    rig.Make();
    // Repeated because a random choice could hit the right placement once by luck.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(std::dynamic_pointer_cast<NamedPlacement>(rig.manager->TryGetNextAd())->name, "high");
    }
    // The third is already off, so now there is nothing left to choose from.
    rig.placements[0]->canBeActivated = rig.placements[1]->canBeActivated = false;
    EXPECT_EQ(rig.manager->TryGetNextAd(), nullptr);
}

TEST(TimedAdPlacementManagerTest, TheOfferStandsStillWhileAnAdvertShowsAndEndsOnceWatched) {
    ManagerRig rig;
    rig.placements = {sys::MakeRef<NamedPlacement>("A", 0, 10.0f)};
    rig.Make();
    rig.Seconds(1.1);
    ASSERT_NE(rig.manager->ActiveTimedAd()->Value(), nullptr);
    EXPECT_EQ(rig.manager->TotalActiveTime(), sys::TimeSpan::FromSeconds(10));
    const auto before = rig.manager->ActiveTimeLeft();
    rig.tick->SetValue(false);
    rig.Seconds(2);
    EXPECT_EQ(rig.manager->ActiveTimeLeft(), before) << "frozen while an advert shows";
    rig.tick->SetValue(true);
    rig.Seconds(1);
    // The offer goes on from where it froze. The tolerance of 0.02 s is a little more than one
    // frame of 1/60 s.
    EXPECT_NEAR(rig.manager->ActiveTimeLeft().TotalSeconds(), before.TotalSeconds() - 1, 0.02);

    EXPECT_TRUE(rig.placements[0]->Watch().Result());
    EXPECT_EQ(rig.placements[0]->rewards, 1);
    rig.Seconds(1.0 / 60);
    EXPECT_EQ(rig.manager->ActiveTimedAd()->Value(), nullptr) << "watched: the offer ends in the next frame";
    EXPECT_EQ(rig.manager->ActiveTimeLeft(), sys::TimeSpan::Zero());
    rig.Seconds(0.5);
    EXPECT_EQ(rig.manager->ActiveTimedAd()->Value(), nullptr) << "the interval";
    // 0.5 + 0.6 = 1.1 s since the offer ended, just past the interval of 1 s.
    rig.Seconds(0.6);
    EXPECT_NE(rig.manager->ActiveTimedAd()->Value(), nullptr);
}

TEST(TimedAdPlacementManagerTest, NoCycleRunsOnceDisabledOrDisposed) {
    for (bool dispose : {false, true}) {
        SCOPED_TRACE(dispose ? "disposed" : "disabled");
        ManagerRig rig;
        // Taken before the manager exists, so waits and tasks that belong to the rig itself are
        // not blamed on the cycle.
        const auto idle = rig.Waiting();
        const auto live = tasks::LiveTaskCount();
        rig.placements = {sys::MakeRef<NamedPlacement>("A", 0, 10.0f)};
        rig.Make();
        rig.Seconds(1.1);
        ASSERT_NE(rig.manager->ActiveTimedAd()->Value(), nullptr);
        EXPECT_GT(rig.Waiting(), idle);
        if (dispose) {
            rig.manager->Dispose();
        } else {
            rig.enabled->SetValue(false);
        }
        // The offer is withdrawn inside the call, before another frame runs.
        EXPECT_EQ(rig.manager->ActiveTimedAd()->Value(), nullptr);
        // Gives the cancelled wait a few frames to leave the loop.
        rig.Seconds(0.1);
        EXPECT_EQ(rig.Waiting(), idle) << "the cycle's wait is gone";
        EXPECT_EQ(tasks::LiveTaskCount(), live) << "the cycle's coroutine is gone";
        // A round here lasts about 11 s, so a cycle still running would have made further offers
        // in this time.
        rig.Seconds(30);
        EXPECT_EQ(rig.offered.size(), 1u);
        if (!dispose) {
            rig.enabled->SetValue(true);
            rig.Seconds(0.9);
            EXPECT_EQ(rig.offered.size(), 1u) << "a fresh cycle starts with the first delay";
            rig.Seconds(0.2);
            EXPECT_EQ(rig.offered.size(), 2u);
        }
    }
}

// Counts the activation hooks, which shows whether an advert extended the running buff or started
// a new one.
class CountingBuff final : public ExtendableBuffAdPlacement {
public:
    using ExtendableBuffAdPlacement::ExtendableBuffAdPlacement;
    int starts = 0;
    int ends = 0;

protected:
    void OnActive() override { ++starts; }
    void OnInactive() override { ++ends; }
};

struct BuffRig {
    engine::Engine engine;
    sys::Ref<FakeRewardedAd> ad = sys::MakeRef<FakeRewardedAd>();
    sys::Ref<CountingBuff> buff;

    BuffRig(float added, float max) {
        auto config = sys::MakeRef<ExtendableBuffAdPlacementConfig>();
        config->AddedTimePerAdInSeconds = added;
        config->MaxActiveTimeInSeconds = max;
        buff = sys::MakeRef<CountingBuff>(ad, config);
    }
    // Uses steps of 0.1 s, so that the long buffs need few frames; the time is rounded to a whole
    // number of steps.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
            engine.Step(0.1);
        }
    }
    double Left() { return buff->ActiveTimeLeft().TotalSeconds(); }
};

TEST(ExtendableBuffAdPlacementTest, AdvertsAddTimeUpToTheMaximum) {
    BuffRig rig(300, 900);
    // Three adverts of 300 s fill the maximum of 900 s exactly, and each one must be allowed
    // before it is watched.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(rig.buff->CanWatchAd()->Value());
        EXPECT_TRUE(rig.buff->WatchAd().Result());
    }
    EXPECT_DOUBLE_EQ(rig.Left(), 900);
    EXPECT_FALSE(rig.buff->CanWatchAd()->Value());
    EXPECT_EQ(rig.buff->starts, 1) << "one countdown";
    // 600.1 s are left, and another 300 would make 900.1, over the maximum. The next two steps
    // bring it down to 599.9, where a whole advert fits.
    rig.Seconds(299.9);
    EXPECT_FALSE(rig.buff->CanWatchAd()->Value());
    rig.Seconds(0.2);
    EXPECT_TRUE(rig.buff->CanWatchAd()->Value()) << "600 s or less left";
    rig.Seconds(600);
    EXPECT_FALSE(rig.buff->IsActive()->Value());
    EXPECT_EQ(rig.buff->ends, 1);
    EXPECT_LE(rig.Left(), 0.0);
}

TEST(ExtendableBuffAdPlacementTest, AnInactiveBuffCanAlwaysBeWatchedEvenWhenOneAdvertExceedsTheMaximum) {
    // One advert gives more than the maximum, so the rule that its whole time must fit would
    // forbid even the first. An inactive buff is therefore exempt from it, and the time is cut to
    // 900.
    BuffRig rig(1200, 900);
    EXPECT_TRUE(rig.buff->WatchAd().Result());
    EXPECT_DOUBLE_EQ(rig.Left(), 900) << "exactly the maximum";
    EXPECT_FALSE(rig.buff->CanWatchAd()->Value());
    rig.Seconds(901);
    EXPECT_FALSE(rig.buff->IsActive()->Value());
    EXPECT_TRUE(rig.buff->CanWatchAd()->Value()) << "the ended buff takes the next advert";
    EXPECT_TRUE(rig.buff->WatchAd().Result());
    EXPECT_EQ(rig.buff->starts, 2);
}

TEST(ExtendableBuffAdPlacementTest, AFailedAdvertNeitherStartsNorExtends) {
    BuffRig rig(300, 900);
    rig.ad->result = ShowResult::Failure;
    EXPECT_FALSE(rig.buff->WatchAd().Result());
    EXPECT_FALSE(rig.buff->IsActive()->Value());
    EXPECT_EQ(rig.buff->starts, 0);
    rig.ad->result = ShowResult::Success;
    EXPECT_TRUE(rig.buff->WatchAd().Result());
    rig.ad->result = ShowResult::Failure;
    EXPECT_FALSE(rig.buff->WatchAd().Result());
    // The failed extension leaves the 300 s of the first advert untouched; no frame has run, so
    // the value is exact.
    EXPECT_DOUBLE_EQ(rig.Left(), 300);
}

TEST(ExtendableBuffAdPlacementTest, DisposingEndsTheBuffAndItsCountdown) {
    BuffRig rig(300, 900);
    const auto idle = rig.engine.Loop().PendingCount(tasks::PlayerLoopTiming::Update);
    const auto live = tasks::LiveTaskCount();
    EXPECT_TRUE(rig.buff->WatchAd().Result());
    // Lets the countdown get under way, so that disposal has a running wait to end.
    rig.Seconds(1);
    EXPECT_GT(rig.engine.Loop().PendingCount(tasks::PlayerLoopTiming::Update), idle);
    rig.buff->Dispose();
    EXPECT_FALSE(rig.buff->IsActive()->Value());
    // Disposal ends the buff through the same hook as running out does, and only once: the count
    // is still 1 after the refused watch below.
    EXPECT_EQ(rig.buff->ends, 1);
    rig.Seconds(1);
    EXPECT_EQ(rig.engine.Loop().PendingCount(tasks::PlayerLoopTiming::Update), idle);
    EXPECT_EQ(tasks::LiveTaskCount(), live) << "the countdown's coroutine is gone";
    EXPECT_FALSE(rig.buff->WatchAd().Result()) << "a disposed buff starts nothing";
    EXPECT_EQ(rig.buff->ends, 1);
}

} // namespace
