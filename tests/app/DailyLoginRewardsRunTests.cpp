// Daily login rewards run as a game that shows them would: the controllers built over the start-up's
// container before its game save controller (which then writes their record with the save file),
// the shipped seven-day config, the real rewards pop-up, a wall clock moved by whole days.
#include "DailyLoginRewards/DailyLoginRewardsConfig.h"
#include "DailyLoginRewards/DailyLoginRewardsController.h"
#include "DailyLoginRewards/DailyLoginRewardsSaveDataController.h"
#include "InProcessGame.h"
#include "Inventory/Runtime/Rewards/IRewardsPopUpController.h"
#include "TimeProvider/ITimeProvider.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using apptests::boot::BootstrapProjectInternal;
using Kavo::DailyLoginRewards::IDailyLoginRewardsController;
using sys::DateTimeOffset;
using sys::TimeSpan;

class DailyLoginGame final : public BootstrapProjectInternal {
protected:
    void InstallSaveDataControllers() override {
        // Both controllers work from this one record of the loaded save. The rewards controller
        // takes only its starting date and index from it, while the save data controller gets the
        // record itself, next to the controller whose state belongs in it.
        const auto& record = SaveData()->DailyLoginRewardsSaveData;
        auto timeProvider = Get<Kavo::TimeProviders::ITimeProvider>();
        auto controller = Bind<IDailyLoginRewardsController>(
            sys::MakeRef<Kavo::DailyLoginRewards::DailyLoginRewardsController>(
                Get<Kavo::DailyLoginRewards::DailyLoginRewardsConfig>(), timeProvider,
                Get<Kavo::Inventory::IInventoryItemCollection>(), record->LastClaimedDate,
                record->CurrentRewardIndex, Get<Kavo::Inventory::IRewardsPopUpController>()));
        Bind<Kavo::DailyLoginRewards::DailyLoginRewardsSaveDataController>(
            sys::MakeRef<Kavo::DailyLoginRewards::DailyLoginRewardsSaveDataController>(controller, record,
                                                                                       timeProvider));
        BootstrapProjectInternal::InstallSaveDataControllers();
    }
};

struct DailyLoginRunTest : ::testing::Test {
    DailyLoginRunTest() {
        // The clock reads the fixture's now on each call, so a change to now reaches a running
        // game without setting the clock again.
        DateTimeOffset::SetClock([this] { return now; });
    }
    // The clock's lambda points into this fixture, so it has to be taken out before the fixture is
    // gone.
    ~DailyLoginRunTest() override { DateTimeOffset::ResetClock(); }

    // Each call builds a new game over the same folder, so a second start finds what the first one
    // saved. The terms are accepted in the first run only. The check on the start-up is an EXPECT
    // because an ASSERT cannot stand in a function that returns a value.
    std::unique_ptr<apptests::Game> Start() {
        auto game = std::make_unique<apptests::Game>(dir.Path(), sys::MakeRef<DailyLoginGame>());
        if (!termsAccepted) {
            game->AcceptTerms();
            termsAccepted = true;
        }
        EXPECT_TRUE(game->Until([&] { return game->Bootstrapped(); }));
        return game;
    }
    static sys::Ref<IDailyLoginRewardsController> Rewards(const apptests::Game& game) {
        return game.Container()->Get<IDailyLoginRewardsController>();
    }
    // Claims through the rewards pop-up, collected as a player would.
    static void Claim(apptests::Game& game) {
        // The claim is held as a task, not waited for here: it can finish only once the button
        // below has been pressed, in the frames that follow.
        auto claim = Rewards(game)->ClaimReward();
        ASSERT_TRUE(game.Until(
            [&] { return game.Find(apptests::boot::Scenes::RewardsPopUp, "CollectButton") != nullptr; }));
        game.Find(apptests::boot::Scenes::RewardsPopUp, "CollectButton")->Press();
        ASSERT_TRUE(game.Until([&] { return claim.IsCompleted(); }));
    }
    // Adds exactly 24 hours, so noon on 2 March becomes noon on 3 March, then runs three frames in
    // which the running game can notice the new date.
    void NextDay(apptests::Game& game) {
        now = now + TimeSpan::FromTicks(TimeSpan::TicksPerDay);
        game.Frames(3);
    }

    // Noon at offset zero; steps of whole days keep it at noon, well away from a change of date.
    DateTimeOffset now{2026, 3, 2, 12, 0, 0, TimeSpan::Zero()};
    testsupport::TempDir dir;
    testsupport::LogCapture log;
    bool termsAccepted = false;
};

TEST_F(DailyLoginRunTest, ANewPlayerClaimsRewardZeroOnceThatDayAndTheSaveKeepsIt) {
    auto game = Start();
    auto rewards = Rewards(*game);
    ASSERT_TRUE(rewards->IsClaimable()->Value()) << "a new player can claim at the first start";
    // The balance before the claim is the base, so the test does not depend on what a new player
    // starts with.
    const auto coins = game->Big("soft-currency");
    Claim(*game);
    EXPECT_EQ(game->Big("soft-currency"), coins + Kavo::BigNumbers::BigNumber(100));
    EXPECT_EQ(rewards->CurrentRewardIndex()->Value(), 1);

    // A second claim on the same day ends by itself, with an error in the log. The 30 frames leave
    // time for a pop-up to appear if one were coming.
    auto again = rewards->ClaimReward();
    game->Frames(30);
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_FALSE(game->Loaded(apptests::boot::Scenes::RewardsPopUp));
    EXPECT_TRUE(log->Contains(sys::LogLevel::Error, "Reward is not claimable"));
    EXPECT_EQ(game->Big("soft-currency"), coins + Kavo::BigNumbers::BigNumber(100));
    game->Frames(2);

    // The first game has to be gone before another opens the same folder. What the new one knows
    // about the claim then comes from the save.
    game.reset();
    auto sameDay = Start();
    EXPECT_EQ(Rewards(*sameDay)->CurrentRewardIndex()->Value(), 1);
    EXPECT_FALSE(Rewards(*sameDay)->IsClaimable()->Value());
    NextDay(*sameDay);
    EXPECT_TRUE(Rewards(*sameDay)->IsClaimable()->Value());
}

TEST_F(DailyLoginRunTest, AfterTheSeventhDayTheLadderStartsAgainAndTheWrapDayCanStillBeClaimed) {
    auto game = Start();
    auto rewards = Rewards(*game);
    const auto gems = game->Int("hard-currency");
    // The claims fall on 2 to 8 March, and the last step leaves the clock on 9 March with no claim
    // made that day.
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        ASSERT_TRUE(rewards->IsClaimable()->Value());
        Claim(*game);
        NextDay(*game);
    }
    // The gems of the whole ladder come to 42; coins, such as the 100 of reward 0, do not count
    // here.
    EXPECT_EQ(game->Int("hard-currency"), gems + 2 + 5 + 10 + 25);
    // The day after the seventh claim: back to reward 0, claimable.
    EXPECT_EQ(rewards->CurrentRewardIndex()->Value(), 0);
    EXPECT_TRUE(rewards->IsClaimable()->Value());
    game->Frames(2);

    // The player leaves without claiming and comes back the same day.
    game.reset();
    auto back = Start();
    EXPECT_EQ(Rewards(*back)->CurrentRewardIndex()->Value(), 0);
    EXPECT_TRUE(Rewards(*back)->IsClaimable()->Value());
    const auto coins = back->Big("soft-currency");
    Claim(*back);
    // The 100 coins are those of reward 0 again, so the claim after the wrap pays the first reward
    // and not the seventh.
    EXPECT_EQ(back->Big("soft-currency"), coins + Kavo::BigNumbers::BigNumber(100));
}

} // namespace
