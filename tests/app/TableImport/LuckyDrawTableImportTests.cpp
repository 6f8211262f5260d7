// The lucky draw's table through the import tool: the asset is written from the table, and a bad
// table names file, row and column and leaves the asset as it was.
#include "Bootstrapping/AssetClasses.h"
#include "LuckyDraw/LuckyDrawReactiveAssets.h"
#include "TableImport/TableImportTool.h"
#include "common/LuckyDraw/LuckyDrawDescribe.h"
#include "engine/AssetDatabase.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using Kavo::TableImport::RunTableImport;
using testsupport::ReadFile;

// Headers in mixed case on purpose; "daily" spans lines 2 and 3.
const char* const Table =
    "ID,StartTimestampInSeconds,EndTimestampInSeconds,IsDefaultEvent,RestartWaitTimeInSeconds,"
    "ConnectedRewardId,RewardId,CostPerSpin.Int,item.rewards.int,Item.Rewards.BigNumber,"
    "Item.Weight,Item.Rarity\n"
    "always,100,200,TRUE,50,daily,daily,hard-currency:5,hard-currency:20,,3,Rare\n"
    "festival,1000,2000,false,0,daily,,hard-currency:8,,soft-currency:1.5E+3,1,Legendary\n";

// The stream is a temporary, so the file is truncated, written and closed by the end of the
// statement, and an import that follows reads the whole text. Binary mode keeps the line ends as
// given on Windows too.
void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class LuckyDrawTableImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        Write(dir.File("DesignTables.csv"), "Table,Asset\nLuckyDraw/Draw.csv,LuckyDraw/Draw\n");
        Write(dir.File("LuckyDraw/Draw.csv"), Table);
        // Both lists start empty, so the events and reward sets that Loaded describes after an
        // import came from the table.
        Write(dir.File("LuckyDraw/Draw.json"), R"({"class": "LuckyDrawConfigReactiveAsset", "Id": "",
            "UseDefaultValue": true, "DefaultValue": {"eventConfigs": [], "rewardConfigs": []}})");
    }
    // Empties both streams first, so that after a call they hold the messages of that run alone.
    int Run(bool check = false) {
        out.str("");
        errors.str("");
        return RunTableImport({dir.Path(), check}, out, errors);
    }
    std::string Loaded() {
        // A new database per call reads the files as they are now, with nothing kept from an
        // earlier load. The classes are registered before Load because Draw.json names its class
        // by a string.
        engine::AssetDatabase db(dir.Path());
        Kavo::Ringfort::Bootstrapping::RegisterBootstrappingClasses(db);
        return luckydrawtest::Describe(
            *db.Load<Kavo::LuckyDraw::LuckyDrawConfigReactiveAsset>("LuckyDraw/Draw")->Default());
    }

    testsupport::TempDir dir;
    std::ostringstream out;
    std::ostringstream errors;
};

TEST_F(LuckyDrawTableImportTest, TheAssetIsWrittenFromItsTableAndThenPassesTheCheck) {
    ASSERT_EQ(Run(), 0) << errors.str();
    EXPECT_EQ(Loaded(), "event always 100..200 default wait 50 -> daily\n"
                        "event festival 1000..2000 wait 0 -> daily\n"
                        "set daily\n"
                        "  price hard-currency:int 5\n"
                        "  price hard-currency:int 8\n"
                        "  slot hard-currency:int 20 w 3 Rare\n"
                        "  slot soft-currency:big 1.5k w 1 Legendary\n");
    EXPECT_EQ(Run(true), 0) << errors.str();
}

TEST_F(LuckyDrawTableImportTest, ABadTableNamesFileRowAndColumnAndLeavesTheAssetAsItWas) {
    struct Case {
        const char* name;
        std::string from;
        std::string to;
        std::string where;
    };
    const std::vector<Case> cases = {
        {"a rarity as a number", ",3,Rare", ",3,0", "Draw.csv, row 2, column Item.Rarity: FormatException: "},
        {"a slot that pays nothing", "soft-currency:1.5E+3", "",
         "Draw.csv, row 3, column item.rewards.int: InvalidOperationException: LuckyDrawConfig: slot 1 of "
         "the "
         "reward set \"daily\" pays nothing"},
        {"an event naming no reward set", "0,daily,,", "0,weekly,,",
         "Draw.csv, row 3, column ConnectedRewardId: InvalidOperationException: "},
        {"a second default event", "festival,1000,2000,false", "festival,1000,2000,true",
         "Draw.csv, row 3, column IsDefaultEvent: InvalidOperationException: "},
    };
    // A good import comes first, so that before holds filled lists and a failed run that emptied
    // or rewrote them would show.
    ASSERT_EQ(Run(), 0) << errors.str();
    const auto before = ReadFile(dir.File("LuckyDraw/Draw.json"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from the good table, so the edits don't add up.
        std::string table = Table;
        ASSERT_NE(table.find(c.from), std::string::npos);
        table.replace(table.find(c.from), c.from.size(), c.to);
        // The events change too, so that a partial write would show.
        table.replace(table.find("always,100"), 10, "always,110");
        Write(dir.File("LuckyDraw/Draw.csv"), table);
        EXPECT_EQ(Run(), 1);
        EXPECT_NE(errors.str().find(dir.File("LuckyDraw/" + c.where)), std::string::npos) << errors.str();
        EXPECT_EQ(ReadFile(dir.File("LuckyDraw/Draw.json")), before);
    }
}

} // namespace
