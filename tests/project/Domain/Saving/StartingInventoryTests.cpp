/*
 * Runs the game's save start-up over one file to check that the starting items are granted in the
 * first session and saved together with the session count. Start loads the record, fills a new
 * inventory from it, applies the grant and builds the save controllers, but leaves Initialize to
 * the test, which picks the order. Frame then steps the engine so the changes can be written, and
 * a second Load or Start reads what reached the disk.
 */
#include "Domain/Inventory/InventorySaveDataController.h"
#include "Domain/Inventory/StartingInventoryConfig.h"
#include "Domain/Saving/MetaSaveDataController.h"
#include "FakeSessions.h"
#include "Inventory/Runtime/Items/Collections/InventoryItemCollection.h"
#include "SaveRig.h"

#include <gtest/gtest.h>

namespace {

using Kavo::BigNumbers::BigNumber;
using Kavo::Inventory::InventoryItemCollection;
using Kavo::Quarrykin::Inventory::StartingInventoryConfig;
using Kavo::Template::Inventory::InventorySaveDataController;
using Kavo::Template::Saving::GameSaveData;
using Kavo::Template::Saving::GameSaveDataController;
using Kavo::Template::Saving::MetaSaveDataController;

// One run of the game's save start-up: load, the session provider from the loaded count, the
// inventory from the record with the first session's grant, then the save controllers.
struct GameRun {
    std::shared_ptr<GameSaveData> data;
    sys::Ref<InventoryItemCollection> inventory = sys::MakeRef<InventoryItemCollection>();
    sys::Ref<InventorySaveDataController> inventorySaves;
    sys::Ref<MetaSaveDataController> metaSaves;
    sys::Ref<GameSaveDataController> gameSaves;
    bool granted = false;
};

class StartingInventoryTest : public ::testing::Test, public savetest::SaveRig {
protected:
    StartingInventoryTest() {
        // The second string holds integer amounts and the fourth BigNumber amounts, which is why
        // the tests read 5 as an int32 and 100 as a BigNumber.
        config.StartingInventory = Kavo::Inventory::SerializableInventoryItemCollection::Parse(
            "", "hard-currency:5", "", "soft-currency:100", ':', '|');
    }

    GameRun Start() {
        GameRun run;
        run.data = Load();
        // The running session is one past the saved count: a fresh record with 0 makes this
        // session 1.
        auto sessions = sys::MakeRef<savetest::FakeSessions>(run.data->MetaSaveData->SessionCount + 1);
        const auto& saved = *run.data->InventorySaveData;
        const auto* soft = saved.BigNumberStackableItemAmounts.find("soft-currency");
        const auto* hard = saved.IntStackableItemAmounts.find("hard-currency");
        // An id missing from the record is added with 0, and both currencies are in place before
        // the grant runs.
        run.inventory->Add("soft-currency", soft ? Kavo::BigNumbers::ToBigNumber(*soft) : BigNumber(0), "");
        run.inventory->Add("hard-currency", hard ? *hard : 0, "");
        // The grant is decided on the count as loaded, before the meta controller that saves the
        // new count exists.
        run.granted = Kavo::Quarrykin::Inventory::GrantStartingInventory(run.data->MetaSaveData->SessionCount,
                                                                         *run.inventory, config);
        run.inventorySaves =
            sys::MakeRef<InventorySaveDataController>(run.data->InventorySaveData, run.inventory);
        run.metaSaves = sys::MakeRef<MetaSaveDataController>(run.data->MetaSaveData, nullptr, nullptr,
                                                             nullptr, nullptr, clock, sessions);
        run.gameSaves = MakeController(run.data, {run.inventorySaves, run.metaSaves});
        return run;
    }

    StartingInventoryConfig config;
};

// The grant and the count that says it happened reach the disk in one write, whatever order the
// controllers start in, so a kill after the first write cannot lead to a second grant.
TEST_F(StartingInventoryTest, AKillAfterTheFirstWriteGivesNoSecondGrant) {
    for (bool metaFirst : {true, false}) {
        // Each pass needs a first session of its own; the file left by the previous pass would
        // suppress the grant. Removing a missing file is no error.
        std::filesystem::remove(Path());
        {
            GameRun first = Start();
            ASSERT_TRUE(first.granted);
            first.inventorySaves->Initialize();
            if (metaFirst) {
                first.metaSaves->Initialize();
            }
            first.gameSaves->Initialize();
            Frame();
            if (!metaFirst) {
                // No frame follows this call, so in the meta-last pass the count must already have
                // been in the write that carried the items.
                first.metaSaves->Initialize();
            }
            // Killed here: nothing is disposed, nothing more is written.
        }
        GameRun second = Start();
        EXPECT_FALSE(second.granted) << (metaFirst ? "meta first" : "meta last");
        // A missing second grant is not enough: had the count been saved without the items,
        // granted would also be false, but the amounts would be 0 instead of 5 and 100.
        EXPECT_EQ(second.inventory->GetStackableItemAmount<std::int32_t>("hard-currency")->Value(), 5);
        EXPECT_EQ(second.inventory->GetStackableItemAmount<BigNumber>("soft-currency")->Value(),
                  BigNumber(100));
    }
}

TEST_F(StartingInventoryTest, AFreshSaveWritesTheStartingAmountsAtTheFirstWrite) {
    GameRun run = Start();
    run.inventorySaves->Initialize();
    run.metaSaves->Initialize();
    run.gameSaves->Initialize();
    Frame();
    auto saved = Load();
    EXPECT_EQ(saved->InventorySaveData->IntStackableItemAmounts.at("hard-currency"), 5);
    EXPECT_EQ(Kavo::BigNumbers::ToBigNumber(
                  saved->InventorySaveData->BigNumberStackableItemAmounts.at("soft-currency")),
              BigNumber(100));
    EXPECT_EQ(saved->MetaSaveData->SessionCount, 1);
    // Disposal runs in the reverse order of Initialize, the game controller before the ones it was
    // given.
    run.gameSaves->Dispose();
    run.metaSaves->Dispose();
    run.inventorySaves->Dispose();
}

} // namespace
