/*
 * Exercises a level upgrade that feeds a value per level into big-number pipelines and is paid for
 * from an item inventory. Tests build a Rig, whose Make hands the upgrade the rig's own pipelines
 * and inventory, so the effect of a call is read from outside: through Process on a pipeline or
 * the amount left in the inventory. The expected numbers come from the four rows of IncomeConfig.
 * The last test puts a save-data controller on top, which copies the level into a record keyed by
 * upgrade id until it is disposed.
 */
#include "Domain/LevelUpgrades/LevelUpgradeExtensions.h"
#include "Domain/LevelUpgrades/LevelUpgradesSaveDataController.h"
#include "Domain/LevelUpgrades/ProcessingPipelineLevelUpgrade.h"
#include "Inventory/Runtime/Items/Collections/InventoryItemCollection.h"
#include "Inventory/Runtime/Items/Collections/InventoryItemCollectionExtensions.h"
#include "ProcessingPipelines/ProcessingPipeline.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using Kavo::BigNumbers::BigNumber;
using Kavo::Inventory::InventoryItemCollection;
using Kavo::Inventory::SerializableInventoryItemCollection;
using namespace Kavo::Ringfort::LevelUpgrades;
using Pipeline = Kavo::ProcessingPipelines::ProcessingPipeline<BigNumber>;
using Config = ProcessingPipelineLevelUpgradeConfig;

// Items counted in whole int32 go into ints and those counted in BigNumber into bigs. The split
// matters, because the tests add and read gems as int32 and soft-currency as BigNumber.
SerializableInventoryItemCollection Cost(std::string_view ints, std::string_view bigs) {
    return SerializableInventoryItemCollection::Parse("", ints, "", bigs, ':', '|');
}

// Income +1/+2/+4/+8 per level, frequency x1/x2/x3/x4; level n costs n*10 soft currency and, from
// level 2 on, one gem.
sys::Ref<Config> IncomeConfig() {
    // A new config for each call, so a test can damage its own copy without touching another one.
    auto config = sys::MakeRef<Config>();
    // Ids, types and the values inside a level belong together by position: index 0 is the
    // additive income, index 1 the frequency multiplier.
    config->ProcessingPipelineIds = {"Income-Stand", "IncomeFrequency-Stand"};
    config->Types = {Config::Type::Additive, Config::Type::Multiplier};
    // An upgrade pays for the row it moves to, so going from level 0 to 1 costs 10. The 999 of row
    // 0 is therefore not charged in any of these tests.
    config->Levels = {
        {{BigNumber(1), BigNumber(1)}, Cost("", "soft-currency:999")},
        {{BigNumber(2), BigNumber(2)}, Cost("", "soft-currency:10")},
        {{BigNumber(4), BigNumber(3)}, Cost("gems:1", "soft-currency:20")},
        {{BigNumber(8), BigNumber(4)}, Cost("gems:1", "soft-currency:30")},
    };
    return config;
}

struct Rig {
    sys::Ref<Pipeline> income = sys::MakeRef<Pipeline>();
    sys::Ref<Pipeline> frequency = sys::MakeRef<Pipeline>();
    sys::Ref<InventoryItemCollection> inventory = sys::MakeRef<InventoryItemCollection>();

    // The keys have to match the ids in IncomeConfig, since Initialize throws when it cannot find
    // one of them.
    BigNumberPipelines Pipelines() const {
        BigNumberPipelines pipelines;
        pipelines.set("Income-Stand", income);
        pipelines.set("IncomeFrequency-Stand", frequency);
        return pipelines;
    }
    // The level stands for a saved one and may lie outside the config. Construction and Initialize
    // both run here, so an exception from either comes out of Make; a test that must tell the two
    // apart builds the upgrade itself.
    sys::Ref<ProcessingPipelineLevelUpgrade> Make(std::int32_t level,
                                                  sys::Ref<Config> config = IncomeConfig()) {
        auto upgrade = sys::MakeRef<ProcessingPipelineLevelUpgrade>("Stand", level, std::move(config),
                                                                    inventory, Pipelines());
        upgrade->Initialize();
        return upgrade;
    }
    BigNumber Soft() { return inventory->GetStackableItemAmount<BigNumber>("soft-currency")->Value(); }
    std::int32_t Gems() { return inventory->GetStackableItemAmount<std::int32_t>("gems")->Value(); }
};

// A level applies its own row and not the sum of the rows below it: on a base of 10, level 3 gives
// 10 + 8 = 18, not 10 + 1 + 2 + 4 + 8 = 25, and 10 x 4 = 40.
TEST(LevelUpgradeTest, EachLevelAddsOrMultipliesItsOwnValueIntoEachPipeline) {
    struct Case {
        std::int32_t level;
        float income;    // of a base of 10
        float frequency; // of a base of 10
    };
    const Case cases[] = {{0, 11, 10}, {1, 12, 20}, {2, 14, 30}, {3, 18, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Rig rig;
        auto upgrade = rig.Make(c.level);
        EXPECT_EQ(upgrade->CurrentLevel()->Value(), c.level);
        EXPECT_EQ(rig.income->Process(BigNumber(10)), BigNumber(c.income));
        EXPECT_EQ(rig.frequency->Process(BigNumber(10)), BigNumber(c.frequency));
    }
}

TEST(LevelUpgradeTest, LevelsAreBoughtOneByOneWithTheirWholeCostOrNotAtAll) {
    Rig rig;
    auto upgrade = rig.Make(0);
    int updates = 0;
    // Subscribed after Make, so updates caused by installing the processors are not counted.
    auto subscription = rig.income->OnUpdated()->Subscribe([&](const rx::Unit&) { ++updates; });
    EXPECT_EQ(upgrade->MaxLevel()->Value(), 3);

    EXPECT_FALSE(upgrade->TryUpgrade()) << "nothing to pay with";
    rig.inventory->Add<BigNumber>("soft-currency", BigNumber(35), "");
    EXPECT_TRUE(upgrade->TryUpgrade());
    EXPECT_EQ(upgrade->CurrentLevel()->Value(), 1);
    EXPECT_EQ(rig.Soft(), BigNumber(25));
    EXPECT_EQ(rig.income->Process(BigNumber(0)), BigNumber(2));
    EXPECT_EQ(updates, 1) << "the level change makes the pipeline process again";

    // Level 2 also needs a gem: the soft currency stays where it was.
    EXPECT_FALSE(upgrade->TryUpgrade());
    EXPECT_EQ(upgrade->CurrentLevel()->Value(), 1);
    EXPECT_EQ(rig.Soft(), BigNumber(25));

    // With the gem there the same call succeeds: 25 - 20 = 5 soft currency, and one of the two
    // gems is left.
    rig.inventory->Add<std::int32_t>("gems", 2, "");
    EXPECT_TRUE(upgrade->TryUpgrade());
    EXPECT_EQ(rig.Soft(), BigNumber(5));
    EXPECT_EQ(rig.Gems(), 1);
    // Tops 5 up to 105; level 3 then takes 30, which leaves the 75 checked below, along with the
    // last gem.
    rig.inventory->Add<BigNumber>("soft-currency", BigNumber(100), "");
    EXPECT_TRUE(upgrade->TryUpgrade());
    EXPECT_EQ(upgrade->CurrentLevel()->Value(), 3);

    EXPECT_FALSE(upgrade->TryUpgrade()) << "at the maximum";
    EXPECT_EQ(rig.Soft(), BigNumber(75));
    // Income is additive, so a base of 0 shows the installed value by itself, here the +8 of level
    // 3.
    EXPECT_EQ(rig.income->Process(BigNumber(0)), BigNumber(8));

    // Reset has to change the pipelines as well as the number: income falls back to the +1 of
    // level 0.
    upgrade->Reset();
    EXPECT_EQ(upgrade->CurrentLevel()->Value(), 0);
    EXPECT_EQ(rig.Soft(), BigNumber(75)) << "no refund";
    EXPECT_EQ(rig.income->Process(BigNumber(0)), BigNumber(1));
}

// A level too high becomes the last one and a level too low becomes 0, and the matching values are
// installed. The config has levels 0 to 3, so 4 is the first one past the end.
TEST(LevelUpgradeTest, ASavedLevelOutsideTheConfigIsBroughtIntoRangeWithAWarning) {
    struct Case {
        std::int32_t saved;
        std::int32_t level;
        float income;
    };
    const Case cases[] = {{99, 3, 8}, {4, 3, 8}, {-1, 0, 1}, {INT32_MIN, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        // Created before Make, because the warning is logged while the upgrade is being set up,
        // and inside the loop so that each case counts its own.
        testsupport::LogCapture log;
        Rig rig;
        auto upgrade = rig.Make(c.saved);
        EXPECT_EQ(upgrade->CurrentLevel()->Value(), c.level);
        EXPECT_EQ(rig.income->Process(BigNumber(0)), BigNumber(c.income));
        // An ASSERT, since the next line reads element 0 and must not run on an empty list.
        ASSERT_EQ(log->Count(sys::LogLevel::Warning), 1u);
        EXPECT_NE(log->Messages(sys::LogLevel::Warning)[0].find("Stand"), std::string::npos);
    }
}

// The rig keeps the pipelines alive after the upgrade is disposed, so a processor left behind
// would still alter them. The base is 1 because a leftover multiplier would not show on 0.
TEST(LevelUpgradeTest, DisposingTakesTheProcessorsOut) {
    Rig rig;
    auto upgrade = rig.Make(2);
    EXPECT_EQ(rig.frequency->Process(BigNumber(1)), BigNumber(3));
    upgrade->Dispose();
    EXPECT_EQ(rig.income->Process(BigNumber(1)), BigNumber(1));
    EXPECT_EQ(rig.frequency->Process(BigNumber(1)), BigNumber(1));
}

TEST(LevelUpgradeTest, AConfigThatCannotBeUsedIsRefusedWithItsReason) {
    Rig rig;
    auto noLevels = IncomeConfig();
    noLevels->Levels.clear();
    EXPECT_THROW(rig.Make(0, noLevels), sys::ArgumentException);
    auto shortLevel = IncomeConfig();
    // Level 2 now has one value for two pipelines.
    shortLevel->Levels[2].Values.pop_back();
    EXPECT_THROW(rig.Make(0, shortLevel), sys::ArgumentException);
    auto missingType = IncomeConfig();
    // One type is left for two pipeline ids.
    missingType->Types.pop_back();
    EXPECT_THROW(rig.Make(0, missingType), sys::ArgumentException);

    // The constructor accepts an unknown id; the lookup happens in Initialize. The first id is
    // valid and the second is not, so income would return 1 instead of 0 if the processor of the
    // first pipeline stayed installed after the throw.
    auto unknownPipeline = IncomeConfig();
    unknownPipeline->ProcessingPipelineIds[1] = "Income-Nowhere";
    auto upgrade = sys::MakeRef<ProcessingPipelineLevelUpgrade>("Stand", 0, unknownPipeline, rig.inventory,
                                                                rig.Pipelines());
    EXPECT_THROW(upgrade->Initialize(), sys::KeyNotFoundException);
    EXPECT_EQ(rig.income->Process(BigNumber(0)), BigNumber(0)) << "no half-installed upgrade";
    EXPECT_THROW(upgrade->GetCostForLevel(4), sys::ArgumentOutOfRangeException);
}

TEST(LevelUpgradeTest, TheViewsFollowTheLevel) {
    Rig rig;
    auto upgrade = rig.Make(2);
    // The lambdas below hold these vectors by reference, so they are declared before the
    // subscriptions and outlive them.
    std::vector<bool> isMax;
    std::vector<bool> canAfford;
    std::vector<BigNumber> nextCost;
    rx::CompositeDisposable subscriptions{
        LevelUpgradeExtensions::IsMaxLevel(upgrade)->Subscribe([&](const bool& v) { isMax.push_back(v); }),
        LevelUpgradeExtensions::CanAfford(upgrade, rig.inventory)->Subscribe([&](const bool& v) {
            canAfford.push_back(v);
        }),
        LevelUpgradeExtensions::GetCostForNextLevel(upgrade)->Subscribe(
            [&](const LevelUpgradeExtensions::Items& items) {
                nextCost.push_back(
                    Kavo::Inventory::InventoryItemCollectionExtensions::GetTotalAmount<BigNumber>(
                        items, "soft-currency"));
            })};
    // This is exactly the price of level 3, yet CanAfford sends nothing new until the level
    // changes. By then the upgrade is at its maximum with no next level, so it reports false again
    // and the next cost comes out as 0.
    rig.inventory->Add<BigNumber>("soft-currency", BigNumber(30), "");
    rig.inventory->Add<std::int32_t>("gems", 1, "");
    ASSERT_TRUE(upgrade->TryUpgrade());
    // Each view sends its current value on subscribing and one more for the level change, which
    // makes two entries per list.
    EXPECT_EQ(isMax, (std::vector<bool>{false, true}));
    EXPECT_EQ(canAfford, (std::vector<bool>{false, false})) << "re-evaluated at level changes only";
    EXPECT_EQ(nextCost, (std::vector<BigNumber>{BigNumber(30), BigNumber(0)}));
}

TEST(LevelUpgradesSaveDataControllerTest, LevelsAreSavedUnderTheirIdsAndSignalledOnceInitialised) {
    Rig rig;
    auto upgrade = rig.Make(1);
    auto data = std::make_shared<LevelUpgradesSaveData>();
    // No upgrade in the controller's list has this id, so the entry shows whether the controller
    // leaves foreign levels alone.
    data->LevelsPerId.set("Other", 5);
    auto controller =
        sys::MakeRef<LevelUpgradesSaveDataController>(data, std::vector<sys::Ref<ILevelUpgrade>>{upgrade});
    int signals = 0;
    // Has to come before Initialize, which itself sends the first signal.
    auto subscription =
        controller->OnSaveDataChangedAsObservable()->Subscribe([&](const rx::Unit&) { ++signals; });

    controller->Initialize();
    EXPECT_EQ(signals, 1);
    EXPECT_EQ(data->LevelsPerId.at("Stand"), 1);
    EXPECT_EQ(data->LevelsPerId.at("Other"), 5) << "an upgrade no longer configured keeps its level";

    rig.inventory->Add<BigNumber>("soft-currency", BigNumber(20), "");
    rig.inventory->Add<std::int32_t>("gems", 1, "");
    ASSERT_TRUE(upgrade->TryUpgrade());
    EXPECT_EQ(data->LevelsPerId.at("Stand"), 2);
    EXPECT_EQ(signals, 2);

    // Once disposed, the controller no longer follows the upgrade: Reset takes the level to 0
    // while the record keeps 2 and no signal is sent.
    controller->Dispose();
    upgrade->Reset();
    EXPECT_EQ(data->LevelsPerId.at("Stand"), 2);
    EXPECT_EQ(signals, 2);
}

} // namespace
