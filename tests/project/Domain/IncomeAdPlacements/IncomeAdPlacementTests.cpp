/*
 * Checks two kinds of rewarded advert. The first multiplies income for a limited time through a
 * processor on the global pipeline, and the engine is stepped until that time runs out. The second
 * pays soft currency into the inventory on each successful watch and shows it in a rewards pop-up.
 */
#include "Domain/IncomeAdPlacements/IncomeBuffAdPlacement.h"
#include "Domain/IncomeAdPlacements/InstantIncomeTimedAdPlacement.h"
#include "Inventory/Runtime/Items/Collections/InventoryItemCollection.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/IStackableInventoryItem.h"
#include "ProcessingPipelines/ProcessingPipeline.h"
#include "engine/Engine.h"
#include "support/CountingRewardsPopUp.h"
#include "support/FakeRewardedAd.h"

#include <gtest/gtest.h>

namespace {

using Kavo::BigNumbers::BigNumber;
using namespace Kavo::Ringfort::AdPlacements;
using Pipeline = Kavo::ProcessingPipelines::ProcessingPipeline<BigNumber>;

TEST(IncomeBuffAdPlacementTest, MultipliesGlobalIncomeAtPriority300WhileActive) {
    engine::Engine engine;
    auto global = sys::MakeRef<Pipeline>();
    // Adds at priority 200 and, further down, at 400, so the result tells where the multiplier
    // runs: 31 between the two, 26 if it ran before both, 32 if it ran after both.
    auto before = global->AddProcessor([](BigNumber v) { return v + BigNumber(5); }, nullptr, 200);
    auto config = sys::MakeRef<IncomeBuffAdPlacementConfig>();
    config->AddedTimePerAdInSeconds = 1;
    config->MaxActiveTimeInSeconds = 10;
    config->IncomeMultiplier = 2;
    auto buff =
        sys::MakeRef<IncomeBuffAdPlacement>(sys::MakeRef<incometest::FakeRewardedAd>(), config, global);
    auto after = global->AddProcessor([](BigNumber v) { return v + BigNumber(1); }, nullptr, 400);
    int updates = 0;
    // Subscribed once all processors are in place, so only the buff's own start and end are
    // counted.
    auto subscription = global->OnUpdated()->Subscribe([&](const rx::Unit&) { ++updates; });

    EXPECT_EQ(global->Process(BigNumber(10)), BigNumber(16));
    EXPECT_TRUE(buff->WatchAd().Result());
    EXPECT_EQ(updates, 1) << "every income is recomputed";
    EXPECT_EQ(global->Process(BigNumber(10)), BigNumber(31)) << "(10 + 5) x 2 + 1";
    // (10 + 5) x 3 + 1 gives 46. The change raises no update, as the final count of 2 shows.
    config->IncomeMultiplier = 3;
    EXPECT_EQ(global->Process(BigNumber(10)), BigNumber(46)) << "the multiplier is read at each run";
    // 70 frames are about 1.17 seconds, just past the one second that an advert adds.
    for (int i = 0; i < 70; ++i) {
        engine.Step(1.0 / 60.0);
    }
    EXPECT_FALSE(buff->IsActive()->Value());
    // The second update marks the end of the buff, so listeners drop back to the plain income.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(global->Process(BigNumber(10)), BigNumber(16));
}

TEST(InstantIncomeTimedAdPlacementTest, EachWatchPaysTheRewardAndShowsIt) {
    auto ad = sys::MakeRef<incometest::FakeRewardedAd>();
    auto inventory = sys::MakeRef<Kavo::Inventory::InventoryItemCollection>();
    auto popUp = sys::MakeRef<incometest::CountingRewardsPopUp>();
    auto placement = sys::MakeRef<InstantIncomeTimedAdPlacement>(ad, inventory, popUp);
    EXPECT_TRUE(placement->CanBeActivated());
    EXPECT_EQ(placement->ActiveTimeInSeconds(), 60.0f);
    EXPECT_EQ(placement->ShowPriority(), 0);
    int watched = 0;
    auto subscription = placement->OnAdWatched()->Subscribe([&](const rx::Unit&) { ++watched; });

    EXPECT_TRUE(placement->Watch().Result());
    EXPECT_TRUE(placement->Watch().Result());
    EXPECT_EQ(inventory->GetStackableItemAmount<BigNumber>("soft-currency")->Value(), BigNumber(2000));
    EXPECT_EQ(popUp->shows, 2);
    // The inventory sums both watches to 2000, while the pop-up holds only one reward of 1000.
    ASSERT_EQ(popUp->Rewards().size(), 1u);
    EXPECT_EQ(sys::Cast<Kavo::Inventory::IStackableInventoryItem<BigNumber>>(popUp->Rewards()[0])->Amount(),
              BigNumber(1000));
    EXPECT_FALSE(popUp->Title().has_value());
    EXPECT_EQ(watched, 2);

    // A failed advert neither opens the pop-up nor announces a watch.
    ad->result = incometest::ShowResult::Failure;
    EXPECT_FALSE(placement->Watch().Result());
    EXPECT_EQ(popUp->shows, 2);
    EXPECT_EQ(watched, 2);
}

} // namespace
