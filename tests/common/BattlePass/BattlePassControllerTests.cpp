/*
 * Drives a battle pass through progress, claims, restored tracks and time windows, and reads the
 * results from its reactive properties. Tests that need another configuration or time set it
 * before Make, which takes the state to restore, and call Initialize where the window matters. The
 * window follows the wall clock, which the rig moves apart from the engine frames, so the tests
 * run frames after moving the time.
 */
#include "BattlePassRig.h"
#include "system/Exceptions.h"

#include <gtest/gtest.h>

namespace battlepasstest {
namespace {

// The ladder is 0, 10, 20, 30: 19 is still level 1, 20 is level 2, and 500 stays at the last
// level. The rig after the loop reaches level 1 by adding progress to a living pass instead of
// restoring it.
TEST(BattlePassControllerTest, TheReachedLevelIsTheHighestRequirementTheProgressMeets) {
    struct Case {
        std::int32_t progress;
        std::int32_t level;
    };
    for (auto c :
         {Case{0, 0}, Case{9, 0}, Case{10, 1}, Case{19, 1}, Case{20, 2}, Case{30, 3}, Case{500, 3}}) {
        Rig rig;
        rig.Make({}, {}, c.progress);
        EXPECT_EQ(rig.pass->ReachedLevel()->Value(), c.level) << c.progress;
    }
    Rig rig;
    rig.Make();
    rig.pass->AddProgress(10);
    EXPECT_EQ(rig.pass->ReachedLevel()->Value(), 1);
}

TEST(BattlePassControllerTest, AClaimGrantsOnceAndOnlyReachedLevelsOfUnlockedTracks) {
    Rig rig;
    auto& pass = rig.Make({}, {}, 20);
    EXPECT_EQ(pass.UnlockedTracks()->Items(), std::vector<std::int32_t>{0});
    EXPECT_TRUE(pass.IsAnyRewardClaimable()->Value());
    auto claimable = pass.GetIsClaimable(0, 2);
    EXPECT_TRUE(claimable->Value());
    pass.ClaimReward(0, 2);
    EXPECT_EQ(rig.Gems(), 2);
    EXPECT_FALSE(claimable->Value());
    try {
        pass.ClaimReward(0, 2);
        FAIL();
    } catch (const sys::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Level is not claimable");
    }
    // Progress 20 falls short of level 3, track 1 is locked, and level 0 has an empty reward.
    for (auto key : {ClaimedItem{0, 3}, ClaimedItem{1, 1}, ClaimedItem{0, 0}}) {
        EXPECT_FALSE(pass.GetIsClaimable(key)->Value());
        EXPECT_THROW(pass.ClaimReward(key), sys::InvalidOperationException);
    }
    pass.ClaimReward(0, 1);
    EXPECT_FALSE(pass.IsAnyRewardClaimable()->Value());
    EXPECT_EQ(rig.Gems(), 3);
}

TEST(BattlePassControllerTest, ADefaultTrackMissingFromTheSaveIsUnlockedAgainAfterTheSavedOnes) {
    Rig rig;
    rig.Make({}, {1});
    EXPECT_EQ(rig.pass->UnlockedTracks()->Items(), (std::vector<std::int32_t>{1, 0}));
    Rig again;
    again.Make({}, {0, 1});
    EXPECT_EQ(again.pass->UnlockedTracks()->Items(), (std::vector<std::int32_t>{0, 1}));
}

TEST(BattlePassControllerTest, APassStartedAfterItsEndWithoutRestartIsNeverActive) {
    Rig rig;
    rig.config = MakeConfig(-7200);
    rig.Make().Initialize();
    rig.Frames(3);
    EXPECT_FALSE(rig.pass->IsActive()->Value());
    EXPECT_EQ(rig.pass->GetTimeUntilInActive(), sys::TimeSpan::Zero());
    rig.Later(100000);
    EXPECT_FALSE(rig.pass->IsActive()->Value());
}

TEST(BattlePassControllerTest, TheWindowOpensAtItsStartAndClosesAtItsEnd) {
    Rig rig;
    rig.config = MakeConfig(60);
    rig.Make().Initialize();
    rig.Frames(2);
    EXPECT_FALSE(rig.pass->IsActive()->Value());
    // The clock now stands exactly at the start and, after the next 3600 seconds, exactly at the
    // end: the start belongs to the window, the end does not.
    rig.Later(60);
    rig.Frames(1);
    EXPECT_TRUE(rig.pass->IsActive()->Value());
    EXPECT_EQ(rig.pass->GetTimeUntilInActive(),
              sys::TimeSpan::FromTicks(3600 * sys::TimeSpan::TicksPerSecond));
    rig.Later(3600);
    rig.Frames(1);
    EXPECT_FALSE(rig.pass->IsActive()->Value());
}

TEST(BattlePassControllerTest, TheEndOfTheFirstWindowStartsCycleOneAndResetsAtOnce) {
    Rig rig;
    rig.config->RestartWhenOver = true;
    rig.config->ResetOnRestart = true;
    rig.config->RestartWaitTimeSeconds = 600;
    auto& pass = rig.Make({{0, 1}}, {1}, 15);
    pass.Initialize();
    rig.Frames(2);
    EXPECT_TRUE(pass.IsActive()->Value());
    rig.Later(3600);
    rig.Frames(2);
    EXPECT_FALSE(pass.IsActive()->Value());
    // Index and state change when the window ends, not when the next one opens 600 seconds later.
    // The restored track 1 is lost and the default track 0 comes back.
    EXPECT_EQ(pass.CurrentRestartCycleIndex()->Value(), 1);
    EXPECT_EQ(pass.Progress()->Value(), 0);
    EXPECT_EQ(pass.ClaimedItems()->Count(), 0);
    EXPECT_EQ(pass.UnlockedTracks()->Items(), std::vector<std::int32_t>{0});
    rig.Later(600);
    rig.Frames(2);
    EXPECT_TRUE(pass.IsActive()->Value());
}

TEST(BattlePassControllerTest, AnAbsenceOfWholeCyclesAdvancesOneStepEach) {
    for (int k : {1, 2, 5}) {
        Rig rig;
        rig.config->RestartWhenOver = true;
        rig.config->ResetOnRestart = true;
        // With 3600 open seconds a cycle lasts 4000. For k = 2 the clock below is set to 8010
        // seconds after T0, ten seconds into the third window.
        rig.config->RestartWaitTimeSeconds = 400;
        // Saved in the first window (index 0); back k whole cycles later, inside a window.
        rig.clock->SetFakeNow(T0 +
                              sys::TimeSpan::FromTicks((4000LL * k + 10) * sys::TimeSpan::TicksPerSecond));
        auto& pass = rig.Make({}, {1}, 5, 0);
        int resets = 0;
        auto counting = pass.UnlockedTracks()->ObserveReset()->Subscribe([&](const rx::Unit&) { ++resets; });
        // Subscribing delivers the current index at once, so the list begins with the 0 from
        // before Initialize. For k = 2 it must read 0, 1, 2, with two resets.
        std::vector<std::int32_t> indices;
        auto following =
            pass.CurrentRestartCycleIndex()->Subscribe([&](const std::int32_t& i) { indices.push_back(i); });
        pass.Initialize();
        rig.Frames(2);
        std::vector<std::int32_t> steps;
        for (int i = 0; i <= k; ++i) {
            steps.push_back(i);
        }
        EXPECT_EQ(indices, steps) << k;
        EXPECT_EQ(resets, k);
        EXPECT_TRUE(pass.IsActive()->Value());
        // Both lambdas write to locals declared after the rig, which are gone by the time ~Rig
        // disposes the pass, so the subscriptions end here.
        counting->Dispose();
        following->Dispose();
    }
}

} // namespace
} // namespace battlepasstest
