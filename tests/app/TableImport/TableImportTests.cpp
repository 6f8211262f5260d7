/*
 * Runs the battle pass import on a temporary assets folder and checks the JSON it leaves, its exit
 * code and its two output streams. The fixture writes one table that feeds two passes; tests edit
 * that table's text, call Run, and read the result as raw file text or through Load as a typed
 * config. Exit code 0 means success, 1 a bad table or, in check mode, an asset that differs from
 * its table. Comparisons with earlier contents need a successful import first, since the fixture's
 * JSON holds no rewards. The last test checks the source tree's own assets and an altered copy.
 */
#include "BattlePass/BattlePassReactiveAssets.h"
#include "Bootstrapping/AssetClasses.h"
#include "TableImport/TableImportTool.h"
#include "engine/AssetDatabase.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using Kavo::BattlePass::BattlePassConfig;
using Kavo::BattlePass::BattlePassConfigReactiveAsset;
using Kavo::TableImport::RunTableImport;
using testsupport::ReadFile;

// Column names in mixed case on purpose: the import finds them whatever their case.
const char* const SampleTable = "ID,starttimestampinseconds,ENDTIMESTAMPINSECONDS,RestartWhenOver,"
                                "RestartWaitTimeInSeconds,ResetOnRestart,"
                                "requiredprogress,rewardstrack0.rewards.int,RewardsTrack1.Rewards.BigNumber\n"
                                "First,100,200,true,50,FALSE,5,gems:1,coins:10\n"
                                ",,,,,,9,gems:2,coins:1.5E+3\n"
                                "Second,300,400,False,0,True,1,gems:3,coins:7\n"
                                ",,,,,,2,gems:4,coins:8\n";

void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// An assets folder with two passes filled from one table: the first with a free and a bought
// track, the second with only a free track (its second track comes from the table alone).
class TableImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Two lines name the same table; each asset takes the item whose ID is its own, First or
        // Second. A table line with an empty ID continues the item above it.
        Write(
            dir.File("DesignTables.csv"),
            "Table,Asset\nBattlePass/Passes.csv,BattlePass/First\nBattlePass/Passes.csv,BattlePass/Second\n");
        Write(dir.File("BattlePass/Passes.csv"), SampleTable);
        Write(dir.File("Products/Premium.json"),
              R"({"class": "ConsumableInAppPurchaseReactiveAsset", "Id": "com.example.premium"})");
        // The tracks carry settings but no rewards, and the import has to add those without
        // touching IsUnlockedByDefault or Purchase. Purchase names the product by its asset path
        // without .json.
        Write(dir.File("BattlePass/First.json"), R"({"class": "BattlePassConfigReactiveAsset", "Id": "First",
            "UseDefaultValue": true, "DefaultValue": {"Id": "First", "Tracks": [
            {"IsUnlockedByDefault": true}, {"IsUnlockedByDefault": false, "Purchase": "Products/Premium"}]}})");
        Write(dir.File("BattlePass/Second.json"),
              R"({"class": "BattlePassConfigReactiveAsset", "Id": "Second",
            "UseDefaultValue": true, "DefaultValue": {"Id": "Second", "Tracks": [{"IsUnlockedByDefault": true}]}})");
    }

    int Run(bool check = false) {
        out.str("");
        errors.str("");
        return RunTableImport({dir.Path(), check}, out, errors);
    }

    // Reads the asset back from disk through a new database, so a call after another import sees
    // the new file. Callers go on using the Ref after db has gone out of scope.
    sys::Ref<BattlePassConfig> Load(const std::string& path) {
        engine::AssetDatabase db(dir.Path());
        Kavo::Ringfort::Bootstrapping::RegisterBootstrappingClasses(db);
        return db.Load<BattlePassConfigReactiveAsset>(path)->Default();
    }

    testsupport::TempDir dir;
    std::ostringstream out;
    std::ostringstream errors;
};

// Gives the integer items in the id:amount form of the table's cells, so gems:1 can be compared as
// it was written. Big number items in the same bundle are left out.
std::vector<std::string> Ints(const Kavo::Inventory::SerializableInventoryItemCollection& bundle) {
    std::vector<std::string> items;
    for (const auto& item : bundle.IntItems()) {
        items.push_back(item.Id() + ":" + std::to_string(item.Amount()));
    }
    return items;
}

std::vector<std::string> BigNumbers(const Kavo::Inventory::SerializableInventoryItemCollection& bundle) {
    std::vector<std::string> items;
    for (const auto& item : bundle.BigNumberItems()) {
        items.push_back(item.Id() + ":" + item.Amount().ToString());
    }
    return items;
}

using Items = std::vector<std::string>;

TEST_F(TableImportTest, ImportsEachPassFromItsItemKeepingTheTracksOwnSettings) {
    ASSERT_EQ(Run(), 0) << errors.str();

    const auto first = Load("BattlePass/First");
    EXPECT_EQ(first->Id, "First");
    EXPECT_EQ(first->StartTimeTimestampUTCSeconds, 100);
    EXPECT_EQ(first->EndTimeTimestampUTCSeconds, 200);
    EXPECT_TRUE(first->RestartWhenOver);
    EXPECT_EQ(first->RestartWaitTimeSeconds, 50);
    EXPECT_FALSE(first->ResetOnRestart);
    // Level 0 needs no progress and has no row in the table: rows 2 and 3 give 5 and 9, and the
    // import puts 0 in front. The reward lists get an empty bundle at the same place, so they have
    // three entries for two rows.
    EXPECT_EQ(first->RequiredProgressPerLevel, (std::vector<std::int32_t>{0, 5, 9}));
    ASSERT_EQ(first->Tracks.size(), 2u);
    const auto& free = first->Tracks[0];
    const auto& premium = first->Tracks[1];
    ASSERT_EQ(free->RewardsPerLevel.size(), 3u);
    ASSERT_EQ(premium->RewardsPerLevel.size(), 3u);
    EXPECT_TRUE(free->RewardsPerLevel[0].Items().empty());
    EXPECT_TRUE(premium->RewardsPerLevel[0].Items().empty());
    EXPECT_EQ(Ints(free->RewardsPerLevel[1]), Items{"gems:1"});
    EXPECT_EQ(Ints(free->RewardsPerLevel[2]), Items{"gems:2"});
    EXPECT_EQ(BigNumbers(premium->RewardsPerLevel[1]), Items{"coins:10"});
    // 1.5E+3 is 1500, built here as 1.5 with one step of a thousand. The expected text comes from
    // ToString, so the test doesn't depend on how such a number is printed.
    EXPECT_EQ(BigNumbers(premium->RewardsPerLevel[2]),
              Items{"coins:" + Kavo::BigNumbers::BigNumber(1.5f, 1).ToString()});
    EXPECT_TRUE(free->IsUnlockedByDefault);
    EXPECT_FALSE(free->Purchase);
    EXPECT_FALSE(premium->IsUnlockedByDefault);
    ASSERT_TRUE(premium->Purchase);
    EXPECT_EQ(premium->Purchase->Id(), "com.example.premium");
    // No result is compared here: an exception that escapes makes the test fail.
    first->Validate();

    const auto second = Load("BattlePass/Second");
    EXPECT_EQ(second->StartTimeTimestampUTCSeconds, 300);
    EXPECT_TRUE(second->ResetOnRestart);
    EXPECT_EQ(second->RequiredProgressPerLevel, (std::vector<std::int32_t>{0, 1, 2}));
    ASSERT_EQ(second->Tracks.size(), 2u);
    EXPECT_TRUE(second->Tracks[0]->IsUnlockedByDefault);
    // The JSON had no second track, so this one was made by the import and starts locked.
    EXPECT_FALSE(second->Tracks[1]->IsUnlockedByDefault);
    EXPECT_EQ(BigNumbers(second->Tracks[1]->RewardsPerLevel[2]), Items{"coins:8"});

    // What was written is what the table gives: a second run changes nothing and the check passes.
    const auto written = ReadFile(dir.File("BattlePass/First.json"));
    EXPECT_EQ(Run(), 0);
    // Run emptied out beforehand, so this shows that a run with nothing to change reports nothing.
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(ReadFile(dir.File("BattlePass/First.json")), written);
    EXPECT_EQ(Run(true), 0) << errors.str();
}

TEST_F(TableImportTest, ABadTableNamesFileRowAndColumnAndWritesNothing) {
    // The error must hold where directly followed by message. How much where narrows down depends
    // on the error: a bad cell has row and column, a short line a row alone, a missing id or an
    // uneven track a column alone.
    struct Case {
        const char* name;
        std::string from;
        std::string to;
        std::string where;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"a timestamp that is no integer", "First,100,", "First,1x0,",
         "Passes.csv, row 2, column starttimestampinseconds: ", "FormatException: "},
        {"a missing column", "RestartWaitTimeInSeconds", "RestartWait",
         "Passes.csv, header (line 1), column RestartWaitTimeInSeconds: ", "KeyNotFoundException: "},
        {"an item without ':'", "gems:2", "gems2", "Passes.csv, row 3, column rewardstrack0.rewards.int: ",
         "ArgumentException: Invalid data format: gems2"},
        {"no item with the asset's id", "Second,", "Third,",
         "Passes.csv, column ID: ", "KeyNotFoundException: The table has no item with the id Second."},
        {"a level not above the previous one", ",9,gems:2", ",5,gems:2",
         "Passes.csv, row 3, column requiredprogress: ",
         "InvalidOperationException: BattlePassConfig: level 2 has required progress less than or equal to "
         "the previous level"},
        {"a line with fewer cells than the header", "Second,300,400,", "Second,300,400\n",
         "Passes.csv, row 4: ", "IndexOutOfRangeException: Line 4 has 3 cells where the header has 9."},
        {"a track with fewer rewards", ",2,gems:4,coins:8", ",2,gems:4,",
         "Passes.csv, column RewardsTrack1.Rewards.BigNumber: ",
         "InvalidOperationException: BattlePassConfig: track 1 has different number of rewards than the "
         "first track"},
    };
    ASSERT_EQ(Run(), 0) << errors.str();
    const auto first = ReadFile(dir.File("BattlePass/First.json"));
    const auto second = ReadFile(dir.File("BattlePass/Second.json"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string table = SampleTable;
        // replace throws when find gives npos, so a from that no longer occurs in SampleTable
        // stops the test here, with the case's name in the trace.
        ASSERT_NE(table.find(c.from), std::string::npos);
        table.replace(table.find(c.from), c.from.size(), c.to);
        // A changed cell elsewhere too, so that a partial write would show.
        table.replace(table.find(",2,gems:4"), 9, ",6,gems:4");
        Write(dir.File("BattlePass/Passes.csv"), table);

        EXPECT_EQ(Run(), 1);
        EXPECT_NE(errors.str().find(dir.File("BattlePass/" + c.where) + c.message), std::string::npos)
            << errors.str();
        EXPECT_EQ(ReadFile(dir.File("BattlePass/First.json")), first);
        EXPECT_EQ(ReadFile(dir.File("BattlePass/Second.json")), second);
        EXPECT_EQ(out.str(), "");
    }
}

TEST_F(TableImportTest, CheckModeFailsAfterOneChangedCellAndWritesNothing) {
    ASSERT_EQ(Run(), 0) << errors.str();
    const auto before = ReadFile(dir.File("BattlePass/First.json"));
    std::string table = SampleTable;
    // The first gems:2 is on row 3, which belongs to First, so the check must name First.json and
    // stay silent about Second.json.
    table.replace(table.find("gems:2"), 6, "gems:7");
    Write(dir.File("BattlePass/Passes.csv"), table);

    EXPECT_EQ(Run(true), 1);
    EXPECT_NE(
        errors.str().find(dir.File("BattlePass/First.json") + ": differs from what its design table gives"),
        std::string::npos)
        << errors.str();
    EXPECT_EQ(errors.str().find("Second.json"), std::string::npos);
    EXPECT_EQ(ReadFile(dir.File("BattlePass/First.json")), before);

    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Ints(Load("BattlePass/First")->Tracks[0]->RewardsPerLevel[2]), Items{"gems:7"});
    EXPECT_EQ(Run(true), 0);
}

TEST(ShippedDesignTablesTest, EveryCommittedAssetIsWhatItsTableGivesAndOneChangedCellFailsTheCheck) {
    std::ostringstream out;
    std::ostringstream errors;
    const std::string shipped = testsupport::SourceDir() + "/assets";
    // Check mode, so the run compares the assets and does not write into the source tree.
    EXPECT_EQ(RunTableImport({shipped, true}, out, errors), 0) << errors.str();

    // The shipped table and the assets it fills, copied, with one reward changed.
    testsupport::TempDir copy;
    for (const char* file : {"DesignTables.csv", "BattlePass/BattlePasses.csv", "BattlePass/SeasonPass.json",
                             "InAppPurchases/BattlePassPremium.json", "LuckyDraw/LuckyDraw.csv",
                             "LuckyDraw/LuckyDrawConfig.json"}) {
        Write(copy.File(file), ReadFile(shipped + "/" + file));
    }
    std::string table = ReadFile(copy.File("BattlePass/BattlePasses.csv"));
    // The comma in the search text keeps a longer amount such as 100 from matching. Old and new
    // text are both 17 characters, so a single digit changes.
    const auto cell = table.find("hard-currency:10,");
    ASSERT_NE(cell, std::string::npos);
    table.replace(cell, 17, "hard-currency:11,");
    Write(copy.File("BattlePass/BattlePasses.csv"), table);
    EXPECT_EQ(RunTableImport({copy.Path(), true}, out, errors), 1);
    EXPECT_NE(errors.str().find("SeasonPass.json: differs from what its design table gives"),
              std::string::npos)
        << errors.str();
    EXPECT_EQ(ReadFile(copy.File("BattlePass/SeasonPass.json")),
              ReadFile(shipped + "/BattlePass/SeasonPass.json"));
}

} // namespace
