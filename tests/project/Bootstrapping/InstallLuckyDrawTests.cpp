// The lucky draw install step run as a game that installs it would: over the shipped runner and
// its assets, after the start-up's independent objects and an inventory behind the shortfall
// decorator, on a wall clock moved by hand and the run's seeded source. Also the shipped data.
#include "CSVParsing/CSVParser.h"
#include "Domain/Saving/FeatureSaveFile.h"
#include "InstallGame.h"
#include "Inventory/Presentation/InventoryItemPresentationProvider.h"
#include "Inventory/Runtime/Items/Collections/InventoryItemCollection.h"
#include "Inventory/Runtime/Items/InsufficientAmountHandling/InventoryItemCollectionInsufficientAmountDecorator.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/StackableInventoryItem.h"
#include "LuckyDraw/LuckyDrawReactiveAssets.h"
#include "LuckyDraw/LuckyDrawRewardsGranter.h"
#include "LuckyDraw/LuckyDrawSaveData.h"
#include "LuckyDraw/LuckyDrawSaveDataController.h"
#include "LuckyDraw/LuckyDrawTableReading.h"
#include "OverlayText/IOverlayTextController.h"
#include "common/LuckyDraw/LuckyDrawDescribe.h"
#include "serialization/Serializer.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <sstream>

namespace boot = Kavo::Ringfort::Bootstrapping;
using namespace Kavo::LuckyDraw;
using sys::DateTimeOffset;
using sys::TimeSpan;

namespace {

// The screen shows eight slots; every shipped reward set fills them all.
constexpr std::size_t ScreenSlots = 8;
// Unix seconds for 1 January 2026, 00:00 UTC, the base from which the fixture's `now` is counted.
constexpr std::int64_t DailyStart = 1767225600;
// Three days and one more, so a cycle is four days or 345,600 seconds. Cycle 93 begins 93 * 4 =
// 372 days after the start: 365 days reach 1 January 2027 and 7 more reach 8 January.
constexpr std::int64_t DailyCycle = 3 * 86400 + 86400;

// The entry step for these tests. It offers no injected failure, so a start is expected to succeed
// at the first attempt.
class LuckyDrawGame final : public boot::BootstrapProjectInternal {
protected:
    tasks::Task<> RunInternal(tasks::CancellationToken) override {
        InstallIndependentObjects();
        auto presentation = Bind<Kavo::Inventory::IInventoryItemPresentationProvider>(
            sys::MakeRef<Kavo::Inventory::InventoryItemPresentationProvider>(
                GetAll<Kavo::Inventory::InventoryItemPresentationConfig>()));
        // 500 gems are the balance from which the spin test reckons its price and prize.
        auto items = sys::MakeRef<Kavo::Inventory::InventoryItemCollection>(
            std::vector<sys::Ref<Kavo::Inventory::IInventoryItem>>{
                sys::MakeRef<Kavo::Inventory::StackableInventoryItem<std::int32_t>>("hard-currency", 500)});
        Bind<Kavo::Inventory::IInventoryItemCollection>(
            sys::MakeRef<Kavo::Inventory::InventoryItemCollectionInsufficientAmountDecorator>(
                items, Get<Kavo::OverlayText::IOverlayTextController>(), presentation, "Not enough {0}"));
        // Comes last, when the inventory that spins are paid from and rewarded into is already
        // bound.
        InstallLuckyDraw(LoadLuckyDrawSaveData());
        co_return;
    }
};

using Game = installtest::InstallGame<LuckyDrawGame>;

struct InstallLuckyDrawTest : ::testing::Test {
    InstallLuckyDrawTest() {
        // Reads `now` at each call, so a test can move the time between two starts by assigning
        // it. The destructor takes the function away again because it points into this fixture.
        DateTimeOffset::SetClock([this] { return now; });
    }
    ~InstallLuckyDrawTest() override { DateTimeOffset::ResetClock(); }

    // Returns a pointer because `Game` can be neither copied nor moved: it declares a destructor
    // and holds a `unique_ptr`. The seeded source is put on the entry before `Start`, so the run
    // finds it there and the same seed repeats the same draws.
    std::unique_ptr<Game> Make(std::uint64_t seed = 5) {
        auto game = std::make_unique<Game>(dir.Path());
        game->entry->random = sys::MakeRef<boot::RunRandom>(seed);
        return game;
    }
    // Reads what is on disk, not the state of the running model, so a frame must be stepped after
    // a spin before calling it.
    LuckyDrawSaveData SavedRecord() const {
        std::ifstream in(dir.File("luckydraw.save"), std::ios::binary);
        return serialization::Deserialize<LuckyDrawSaveData>(
            std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}));
    }
    // Asks the bound collection, and so sees the balance through the shortfall decorator as the
    // draw does.
    static int Gems(const Game& game) {
        return game.Get<Kavo::Inventory::IInventoryItemCollection>()
            ->GetStackableItemAmount<std::int32_t>("hard-currency")
            ->Value();
    }
    // The callback stands in for the screen's part of a spin and finishes at once, so the whole
    // spin can end within this call. A task that is still pending counts as a failed spin, and
    // `Result` is read only after completion.
    static bool Spin(const Game& game) {
        auto task = game.Get<ILuckyDrawController>()->TrySpin(
            [](std::int32_t) { return tasks::Task<>::CompletedTask(); });
        return task.IsCompletedSuccessfully() && task.Result();
    }

    // An hour into cycle 93 of the default event (8 January 2027), after the festival.
    DateTimeOffset now = DateTimeOffset::FromUnixTimeSeconds(DailyStart + 93 * DailyCycle + 3600);
    testsupport::TempDir dir;
    testsupport::LogCapture log;
};

TEST_F(InstallLuckyDrawTest, TheModelTheGrantAndTheSaveControllerAreBoundAndASpinPaysItsSlot) {
    auto game = Make();
    ASSERT_TRUE(game->Start());
    auto draw = game->Get<ILuckyDrawController>();
    ASSERT_TRUE(draw);
    EXPECT_TRUE(game->Get<LuckyDrawSaveDataController>());
    EXPECT_TRUE(game->Get<LuckyDrawRewardsGranter>());
    auto asset = game->runner->GetReactiveAsset<LuckyDrawControllerReactiveAsset>("");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->Value(), draw) << "the presenters' asset holds the bound model";
    ASSERT_TRUE(draw->CurrentEventConfig()->Value());
    EXPECT_EQ(draw->CurrentEventConfig()->Value()->Id, "daily-draw");
    EXPECT_TRUE(draw->IsEventActive()->Value());
    // Follows from `now`, which lies one hour after the start of cycle 93.
    EXPECT_EQ(draw->CurrentRestartCycleIndex()->Value(), 93);

    std::vector<std::string> paid;
    // Subscribed before the spin, since an add that came earlier would not be seen. Each entry
    // joins item and source, so a reward paid twice, or under another source, changes the list.
    auto watch = game->Get<Kavo::Inventory::IInventoryItemCollection>()->ObserveAdd()->Subscribe(
        [&](const Kavo::Inventory::InventoryItemChange& e) {
            paid.push_back(e.item->Id() + "/" + e.source);
        });
    ASSERT_TRUE(Spin(*game));
    watch->Dispose();
    ASSERT_EQ(draw->ClaimedSlots()->Count(), 1);
    const auto slot = draw->ClaimedSlots()->Item(0);
    // The slot's own reward is the expected value, so the test holds whichever slot the seed
    // picks.
    const auto rewards = draw->GetRewardsForSlot(slot)->Value().Enumerate();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(paid, std::vector<std::string>{rewards[0]->Id() + "/LuckyDrawSpin"})
        << "paid once, when claimed";
    // Null when the reward is not counted in whole numbers; the sum below then adds nothing.
    const auto* gems =
        dynamic_cast<const Kavo::Inventory::IReadOnlyStackableInventoryItem<std::int32_t>*>(rewards[0].get());
    // The first spin costs 10, which leaves 490. Gems come back on top only if the slot itself
    // pays them: a prize of 25, for example, would give 515.
    EXPECT_EQ(Gems(*game), 500 - 10 + (gems && rewards[0]->Id() == "hard-currency" ? gems->Amount() : 0));
}

TEST_F(InstallLuckyDrawTest, ASpinReachesItsFileAndIsRestoredAtTheNextStart) {
    // Lives outside the block because the winning slot is compared again after the first game is
    // gone.
    std::int32_t won = -1;
    {
        auto game = Make();
        ASSERT_TRUE(game->Start());
        ASSERT_TRUE(Spin(*game));
        won = game->Get<ILuckyDrawController>()->ClaimedSlots()->Item(0);
        // The spin is written during this frame; without it the record read next would not yet
        // hold the slot.
        game->Frames(1);
        const auto record = SavedRecord();
        EXPECT_EQ(record.LastEventId, std::optional<std::string>("daily-draw"));
        EXPECT_EQ(record.ClaimedSlotsSinceLastEventStart, std::vector<std::int32_t>{won});
        EXPECT_EQ(record.CurrentRestartCycleIndex, 93);
        EXPECT_FALSE(std::filesystem::exists(dir.File("data.save")))
            << "the record is no member of the save file";
    }
    // Now 90 minutes into the same cycle, so the claimed slot still counts and the saved cycle
    // index is still the current one.
    now = now + TimeSpan::FromMinutes(30);
    // Another seed than in the first game, so a matching slot comes from the file and not from
    // repeated draws.
    auto game = Make(6);
    ASSERT_TRUE(game->Start());
    auto draw = game->Get<ILuckyDrawController>();
    EXPECT_EQ(draw->ClaimedSlots()->Items(), std::vector<std::int32_t>{won}) << "the slot is not sold again";
    ASSERT_EQ(draw->NextSpinCost()->Value().size(), 1u);
    const auto* price = dynamic_cast<const Kavo::Inventory::IReadOnlyStackableInventoryItem<std::int32_t>*>(
        draw->NextSpinCost()->Value()[0].get());
    ASSERT_TRUE(price);
    // The price follows the number of claimed slots: 10 with none, 20 with one restored.
    EXPECT_EQ(price->Amount(), 20) << "the second spin's price";
    EXPECT_EQ(log->Count(sys::LogLevel::Error), 0u);
}

// Needs neither runner nor fixture: the asset classes are registered and the config is loaded
// directly.
TEST(LuckyDrawShippedDataTest, TheAssetIsValidFillsTheScreenAndIsWhatItsTableGives) {
    engine::Engine engine;
    boot::RegisterBootstrappingClasses(engine.Assets());
    auto asset = engine.Assets().Load<LuckyDrawConfigReactiveAsset>("LuckyDraw/LuckyDrawConfig");
    ASSERT_TRUE(asset);
    asset->Validate();
    const auto& config = *asset->Default();
    ASSERT_FALSE(config.RewardConfigs().empty());
    // Counted over all events because both none and two would be wrong.
    int defaults = 0;
    for (const auto& event : config.EventConfigs()) {
        defaults += event->IsDefault ? 1 : 0;
    }
    EXPECT_EQ(defaults, 1);
    EXPECT_EQ(config.EventConfigs().size(), 2u) << "the default event and one regular event";
    const std::set<std::string> currencies = {"soft-currency", "hard-currency", "match-currency"};
    for (const auto& set : config.RewardConfigs()) {
        SCOPED_TRACE(set->Id);
        EXPECT_EQ(set->Items().size(), ScreenSlots);
        // A set keeps distinct values, so a size of 3 below means that each reward set shows three
        // different rarities across its eight slots.
        std::set<LuckyDrawItemConfig::Rarity> rarities;
        for (const auto& slot : set->Items()) {
            rarities.insert(slot->ItemRarity);
            for (const auto& reward : slot->Rewards()) {
                EXPECT_TRUE(currencies.contains(reward->Id())) << reward->Id();
            }
        }
        EXPECT_EQ(rarities.size(), 3u);
        // Each step of the price list must be a single whole-number amount of gems. The size is
        // asserted first because the next line reads index 0.
        for (const auto& price : set->CostPerSpin()) {
            ASSERT_EQ(price.IntItems().size(), 1u);
            EXPECT_EQ(price.IntItems()[0].Id(), "hard-currency");
        }
    }
    std::ifstream in(testsupport::SourceDir() + "/assets/LuckyDraw/LuckyDraw.csv");
    std::stringstream text;
    text << in.rdbuf();
    const auto table = Kavo::CSVParsing::Table::FromRows(Kavo::CSVParsing::CSVParser::GetRows(text.str()));
    // The table is read afresh and both configs are described as text, so a change to the table or
    // the asset alone, if the description covers it, fails here and the difference shows.
    EXPECT_EQ(luckydrawtest::Describe(*ReadLuckyDrawTable(table)), luckydrawtest::Describe(config));
}

} // namespace
