/*
 * Turns small CSV tables into lucky draw configs and compares the result as text, or checks where
 * and why a table is refused. Most tables are a valid sample with one cell or header changed, so a
 * failure can be traced to that change. The sample goes through the CSV parser and the table
 * reader; the asset tests add the import step on top, which needs a member-writing handler
 * installed first. Validation of a finished config is checked separately from reading.
 */
#include "CSVParsing/CSVParser.h"
#include "CSVParsing/CellLocation.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/IReadOnlyStackableInventoryItem.h"
#include "LuckyDraw/LuckyDrawReactiveAssets.h"
#include "LuckyDraw/LuckyDrawTableReading.h"
#include "LuckyDrawDescribe.h"
#include "ReactiveAssets/Runtime/ReflectionSet.h"
#include "system/Cast.h"
#include "system/Exceptions.h"
#include "system/Split.h"

#include <gtest/gtest.h>

namespace {

using namespace Kavo::LuckyDraw;
using Kavo::CSVParsing::CSVParser;
using Kavo::CSVParsing::Table;
using luckydrawtest::Describe;

// Events in the first six columns, reward sets in the rest; "basic" spans lines 2 to 4 and
// "summer" lines 5 and 6.
const std::vector<std::string> Sample = {
    "Id,StartTimestampInSeconds,EndTimestampInSeconds,IsDefaultEvent,RestartWaitTimeInSeconds,"
    "ConnectedRewardId,"
    "RewardId,CostPerSpin.Int,CostPerSpin.Float,Item.Rewards.String,Item.Rewards.Int,Item.Rewards.BigNumber,"
    "Item.Weight,Item.Rarity",
    "daily,1700000000,1700086400,True,3600,basic,basic,hard-currency:10,,,match-currency:5,,10,Rare",
    "summer,1701000000,1701600000,False,0,summer,,hard-currency:20,,,,soft-currency:2500,5.5,Epic",
    ",,,,,,,hard-currency:30,,hero-flamer,hard-currency:50|match-currency:1,,1,Legendary",
    ",,,,,,summer,,hard-currency:2.5,,hard-currency:100,,2,Rare",
    ",,,,,,,,,,match-currency:3,,0,Epic",
};

// Ends each line with a newline, the last one included.
std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line + "\n";
    }
    return text;
}

Table TableOf(const std::vector<std::string>& lines) {
    return Table::FromRows(CSVParser::GetRows(Join(lines)));
}

// The sample with one cell replaced; lines count from 1 (the header), columns from 0.
std::vector<std::string> WithCell(std::size_t line, std::size_t column, const std::string& value,
                                  std::vector<std::string> lines = Sample) {
    // Splits at plain commas and knows nothing of quoting, so neither the sample nor a replacement
    // value may contain a comma inside a cell.
    auto cells = sys::Split(lines[line - 1], ',');
    // The checked access throws for a column that does not exist, so a mistyped index cannot
    // quietly leave the sample unchanged.
    cells.at(column) = value;
    std::string joined;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        joined += (i ? "," : "") + cells[i];
    }
    lines[line - 1] = joined;
    return lines;
}

const char* const SampleDescribed =
    "event daily 1700000000..1700086400 default wait 3600 -> basic\n"
    "event summer 1701000000..1701600000 wait 0 -> summer\n"
    "set basic\n"
    "  price hard-currency:int 10\n"
    "  price hard-currency:int 20\n"
    "  price hard-currency:int 30\n"
    "  slot match-currency:int 5 w 10 Rare\n"
    "  slot soft-currency:big 2.5k w 5.5 Epic\n"
    "  slot hero-flamer + hard-currency:int 50 + match-currency:int 1 w 1 Legendary\n"
    "set summer\n"
    "  price hard-currency:float 2.5\n"
    "  slot hard-currency:int 100 w 2 Rare\n"
    "  slot match-currency:int 3 w 0 Epic\n";

// Header names match in any case, so the three tables must give the same config. Cell values are
// not that lenient: the next test expects the rarity "rare" to be refused.
TEST(LuckyDrawImportTest, ItemsOverSeveralRowsGiveASlotPerItemRowAndAPricePerCostRowInAnyCase) {
    auto lower = Sample;
    for (char& c : lower[0]) {
        // The cast to unsigned char is required because tolower is undefined for negative values,
        // which a plain char may hold.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    auto upper = Sample;
    for (char& c : upper[0]) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    for (const auto& lines : {Sample, lower, upper}) {
        SCOPED_TRACE(lines[0]);
        auto config = ReadLuckyDrawTable(TableOf(lines));
        EXPECT_EQ(Describe(*config), SampleDescribed);
    }
}

TEST(LuckyDrawImportTest, BadCellsAndBrokenInvariantsAreRefusedNamingRowAndColumn) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        int line;
        const char* column;
        const char* says;
    };
    auto renamed = [](const std::string& from, const std::string& to) {
        auto lines = Sample;
        lines[0].replace(lines[0].find(from), from.size(), to);
        return lines;
    };
    // Some values sit right on a limit. The first event lasts 86400 seconds, so a wait of -86400
    // makes a cycle of length 0. The end 1700999999 is one second before its start. "Basic"
    // clashes with "basic" because set ids are compared without regard to case.
    const Case cases[] = {
        {"a rarity in another case", WithCell(2, 13, "rare"), 2, "Item.Rarity", "is not a rarity"},
        {"a rarity as a number", WithCell(4, 13, "1"), 4, "Item.Rarity", "is not a rarity"},
        {"a start that is no integer", WithCell(3, 1, "17e8"), 3, "StartTimestampInSeconds", ""},
        {"a flag that is no bool", WithCell(2, 3, "yes"), 2, "IsDefaultEvent", ""},
        {"a weight that is no number", WithCell(5, 12, "heavy"), 5, "Item.Weight", ""},
        {"a reward without amount", WithCell(5, 10, "hard-currency"), 5, "Item.Rewards.Int",
         "Invalid data format"},
        {"a slot of fractional stacks", renamed("CostPerSpin.Float", "Item.Rewards.Float"), 5,
         "Item.Rewards.Float", "fractional"},
        {"a missing column", renamed("Item.Rarity", "Item.Rank"), 1, "Item.Rarity", "was not present"},
        {"a first row without a reward set", WithCell(2, 6, ""), 2, "RewardId", "belongs to no item"},
        {"an event naming no reward set", WithCell(3, 5, "gold"), 3, "ConnectedRewardId",
         "\"gold\", which does not exist"},
        {"two reward sets with one id", WithCell(5, 6, "Basic"), 5, "RewardId",
         "same key has already been added"},
        {"two events with one id", WithCell(3, 0, "daily"), 3, "Id", "same key has already been added"},
        {"a reward set without a price", WithCell(5, 8, ""), 5, "CostPerSpin.Int", "no spin price"},
        {"a slot that pays nothing", WithCell(6, 10, ""), 6, "Item.Rewards.String", "pays nothing"},
        {"a second default event", WithCell(3, 3, "True"), 3, "IsDefaultEvent",
         "the game would run only the first"},
        {"two events with one start", WithCell(3, 1, "1700000000"), 3, "StartTimestampInSeconds",
         "even of events that have ended"},
        {"a negative weight", WithCell(6, 12, "-1"), 6, "Item.Weight", "finite number of 0 or more"},
        {"a weight that is not finite", WithCell(6, 12, "Infinity"), 6, "Item.Weight",
         "finite number of 0 or more"},
        {"an end before its start", WithCell(3, 2, "1700999999"), 3, "EndTimestampInSeconds",
         "ends before it starts"},
        {"a default event without a cycle", WithCell(2, 4, "-86400"), 2, "RestartWaitTimeInSeconds",
         "cannot repeat"},
        {"a row between slots left empty", WithCell(3, 11, "", WithCell(3, 12, "", WithCell(3, 13, ""))), 3,
         "Item.Weight", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ReadLuckyDrawTable(TableOf(c.lines));
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "imported";
        } catch (const sys::Exception& e) {
            const std::string message = e.what();
            const auto* at = Kavo::CSVParsing::LocationOf(e);
            // The location travels with the exception apart from its message. It is asserted
            // before use because the next lines dereference it.
            ASSERT_TRUE(at) << message;
            EXPECT_EQ(at->Line, c.line) << message;
            EXPECT_EQ(at->Column, c.column) << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
    }
}

// Installs the process-wide handler through which an import writes config members, and removes it
// on destruction. Tying it to a scope keeps it from leaking into other tests when an assertion
// leaves the test early.
struct ImportSeam {
    ImportSeam() {
        Kavo::ReactiveAssets::ReflectionSet::SetHandler(
            [](sys::Type, const sys::Any& target, const std::string& name, const sys::Any& value) {
                // A name the config does not know becomes an exception, so a misspelt member fails
                // the import instead of being ignored.
                if (!SetLuckyDrawConfigMember(target, name, value)) {
                    throw sys::ArgumentException("no member " + name);
                }
            });
    }
    ~ImportSeam() { Kavo::ReactiveAssets::ReflectionSet::SetHandler(nullptr); }
};

TEST(LuckyDrawImportTest, TheAssetTakesBothListsOrNeitherAndTheGameCannotWriteIt) {
    LuckyDrawConfigReactiveAsset asset;
    asset.SetStoredFields("", true, sys::MakeRef<LuckyDrawConfig>());
    // No handler is installed yet, so the import is refused and the asset keeps its empty lists.
    EXPECT_THROW(asset.Import(TableOf(Sample)), sys::InvalidOperationException) << "outside the import tool";
    EXPECT_TRUE(asset.Default()->EventConfigs().empty());

    ImportSeam seam;
    asset.Import(TableOf(Sample));
    EXPECT_EQ(Describe(*asset.Default()), SampleDescribed);
    EXPECT_NO_THROW(asset.Validate());
    // Copies of both lists, kept to compare with after the failed imports.
    const auto events = asset.Default()->EventConfigs();
    const auto sets = asset.Default()->RewardConfigs();
    // A bad reward set, read after the good events, leaves both lists as they were.
    for (const auto& lines : {WithCell(6, 13, "Mythic"), WithCell(6, 10, "")}) {
        EXPECT_THROW(asset.Import(TableOf(lines)), sys::Exception);
        EXPECT_EQ(asset.Default()->EventConfigs(), events);
        EXPECT_EQ(asset.Default()->RewardConfigs(), sets);
    }
}

TEST(LuckyDrawImportTest, ValidateRefusesWhatTheImportRefuses) {
    auto config = ReadLuckyDrawTable(TableOf(Sample));
    EXPECT_NO_THROW(config->Validate());
    auto events = config->EventConfigs();
    // The vector is a copy, but its elements refer to the config's own events, so this makes the
    // config itself invalid.
    events[1]->IsDefault = true;
    try {
        config->Validate();
        FAIL();
    } catch (const sys::InvalidOperationException& e) {
        // Searching backwards from position 0 can match at the start alone, so a result of 0 means
        // the message begins with this text.
        EXPECT_EQ(
            std::string(e.what()).rfind("LuckyDrawConfig: the event \"summer\" is a second default event", 0),
            0u)
            << e.what();
    }
    LuckyDrawConfigReactiveAsset empty;
    // Unlike the asset in the previous test, this one was never given a stored config, and
    // validation refuses that too.
    EXPECT_THROW(empty.Validate(), sys::InvalidOperationException);
}

} // namespace
