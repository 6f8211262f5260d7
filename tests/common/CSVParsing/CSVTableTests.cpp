/*
 * Covers the path from CSV text to typed values: the parser turns text into rows, a table gathers
 * them by column, and items, sub-rows and nested rows are cut from the table or built directly
 * from cell data. Names are matched without regard to case throughout, while cell text is kept as
 * written until a typed read converts it. The tests also fix which exception each kind of bad
 * input raises. The last test checks that a failed read names the line and column of its cell.
 */
#include "CSVParsing/CSVParser.h"
#include "CSVParsing/CellLocation.h"
#include "CSVParsing/Table.h"
#include "CSVParsing/TextAssetCSVParser.h"
#include "engine/AssetDatabase.h"
#include "support/CultureScope.h"
#include "support/TestSupport.h"
#include "system/Exceptions.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>

using namespace Kavo::CSVParsing;
using Kavo::BigNumbers::BigNumber;
using Kavo::Inventory::SerializableInventoryItemCollection;

namespace {

using Cells = std::vector<std::string>;

// Copies the cells in the row's own order, so comparing the result checks the column order as well
// as the values.
std::vector<std::pair<std::string, std::string>> Pairs(const RowData& row) {
    return {row.begin(), row.end()};
}

// Builds a table straight from columns, which may differ in length. Text cannot produce such a
// table, because the parser rejects lines shorter than the header.
Table Columns(std::initializer_list<std::pair<std::string, Cells>> columns) {
    ColumnData data;
    for (const auto& [name, cells] : columns) {
        data.insert(name, cells);
    }
    return Table(data);
}

TEST(CSVParserTest, ReadsRowsWithEitherLineEnding) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::vector<std::pair<std::string, std::string>>> rows;
    } cases[] = {
        {"line feeds", "a,b\n1,2", {{{"a", "1"}, {"b", "2"}}}},
        {"carriage returns", "a,b\r\n1,2\r\n3,4", {{{"a", "1"}, {"b", "2"}}, {{"a", "3"}, {"b", "4"}}}},
        {"a trailing line feed", "a,b\n1,2\n", {{{"a", "1"}, {"b", "2"}}}},
        {"a trailing carriage return and line feed", "a,b\r\n1,2\r\n", {{{"a", "1"}, {"b", "2"}}}},
        {"spaces and empty cells stay", "a, b\n ,x", {{{"a", " "}, {" b", "x"}}}},
        {"extra cells are dropped", "a\n1,2", {{{"a", "1"}}}},
        {"only a header", "a,b", {}},
    };
    for (const auto& c : cases) {
        auto rows = CSVParser::GetRows(c.text);
        // Stops the test on a wrong count, since the loop below indexes the expected rows with the
        // same i.
        ASSERT_EQ(rows.size(), c.rows.size()) << c.name;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(Pairs(rows[i]), c.rows[i]) << c.name;
        }
    }
}

TEST(CSVParserTest, ShortLinesAndDuplicateHeadersFail) {
    EXPECT_THROW(CSVParser::GetRows("a,b\n1"), sys::IndexOutOfRangeException);
    // An empty line in the middle counts as a line with one empty cell, too short for two headers.
    // Only the line end that closes the text is ignored.
    EXPECT_THROW(CSVParser::GetRows("a,b\n\n1,2"), sys::IndexOutOfRangeException);
    EXPECT_THROW(CSVParser::GetRows("a,a\n1,2"), sys::ArgumentException);
}

TEST(CSVParserTest, ReadsATextAssetFromTheAssetsFolder) {
    testsupport::TempDir dir;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the database reads the file.
    std::ofstream(dir.File("table.csv")) << "Id,Amount\r\nx,3\r\n";
    engine::AssetDatabase db(dir.Path());
    TextAssetCSVParser parser(db.LoadTextAsset("table.csv"));
    auto rows = parser.GetRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Pairs(rows[0]),
              (std::vector<std::pair<std::string, std::string>>{{"Id", "x"}, {"Amount", "3"}}));
    // Loading the same path twice must yield the same asset that the parser holds.
    EXPECT_EQ(db.LoadTextAsset("table.csv"), parser.TextAsset());
    EXPECT_THROW(db.LoadTextAsset("missing.csv"), sys::FileNotFoundException);
    EXPECT_THROW(TextAssetCSVParser().GetRows(), sys::NullReferenceException);
}

TEST(TableTest, ColumnNamesIgnoreCase) {
    auto table = Table::FromRows(CSVParser::GetRows("Id,Amount\nx,1\ny,2"));
    for (const char* key : {"id", "ID", "Id"}) {
        EXPECT_EQ(table.GetColumn<std::string>(key, false).Values(), (Cells{"x", "y"})) << key;
        // The key comes back in lower case, whichever spelling was asked for.
        EXPECT_EQ(table.GetColumn<std::string>(key, false).Key(), "id");
    }
    EXPECT_EQ(table.GetRowsByKey("ID").at("y").Get<std::int32_t>("AMOUNT"), 2);
    // Names that differ only in case collide, so they are duplicates just as two equal headers
    // are.
    EXPECT_THROW(Columns({{"Id", {}}, {"ID", {}}}), sys::ArgumentException);
    EXPECT_THROW(table.GetColumn<std::string>("missing", false), sys::KeyNotFoundException);
    // The Try form gives an empty column where the plain form throws.
    EXPECT_TRUE(table.TryGetColumn<std::string>("missing", false).Values().empty());
}

TEST(TableTest, RowsByKey) {
    // The v column is one cell shorter than id, so the row keyed b has no v at all, which differs
    // from having an empty one.
    auto table = Columns({{"id", {"a", "", "b"}}, {"v", {"1", "2"}}});
    const auto& rows = table.GetRowsByKey("id");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.at("").Get<std::int32_t>("v"), 2); // an empty cell is an ordinary key
    EXPECT_FALSE(rows.at("b").RawData().contains("v"));
    // Comparing addresses shows that the second call returns the stored map, and that the
    // differently cased key finds the same entry.
    EXPECT_EQ(&table.GetRowsByKey("ID"), &rows); // cached
    EXPECT_THROW(Columns({{"id", {"a", "a"}}}).GetRowsByKey("id"), sys::ArgumentException);
}

TEST(TableTest, ItemsSpanTheirKeyRowAndTheEmptyKeyRowsAfterIt) {
    // Rows 0 and 1 form item x, and rows 2 to 4 form item y: an empty key cell continues the item
    // above it.
    auto table = Columns({{"key", {"x", "", "y", "", ""}}, {"v", {"0", "1", "2", "3", "4"}}});
    const auto& items = table.GetTableItems("Key");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items.at("x").GetCollection<std::int32_t>("v"), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(items.at("y").GetCollection<std::int32_t>("v"), (std::vector<std::int32_t>{2, 3, 4}));
    // A key column without rows is a valid empty table, whereas one that has rows but no key is an
    // error.
    EXPECT_TRUE(Columns({{"key", {}}}).GetTableItems("key").empty());
    EXPECT_THROW(Columns({{"key", {"x", "x"}}}).GetTableItems("key"), sys::ArgumentException);
}

// Rows before the first key belong to no item; merging them into the first item hid table mistakes.
TEST(TableTest, RowsBeforeTheFirstKeyAreAnError) {
    try {
        Columns({{"key", {"", "x"}}, {"v", {"0", "1"}}}).GetTableItems("key");
        ADD_FAILURE();
    } catch (const sys::FormatException& e) {
        // The row number in the message counts from 1, so the cell at index 0 is row 1. The word
        // key appears twice because the column itself is called key.
        EXPECT_EQ(e.Message(), "Row 1 of the table comes before the first key key and belongs to no item.");
    }
    EXPECT_THROW(Columns({{"key", {"", ""}}}).GetTableItems("key"), sys::FormatException);
}

TEST(TableItemTest, SubRowsByGroup) {
    ColumnData data;
    // The part before the point names the group and the rest names the cell inside a sub-row, so
    // reward.id is read as id.
    data.insert("reward.id", {"a", "", "c"});
    data.insert("reward.amount", {"1", "", "3"});
    data.insert("name", {"n"});
    TableItem rewards(data);
    auto subRows = rewards.GetSubRowCollection("Reward");
    ASSERT_EQ(subRows.size(), 3u);
    EXPECT_EQ(subRows[0].Get<std::string>("id"), "a");
    // A sub-row whose cells are all empty keeps its place without any cells, so c stays at index
    // 2.
    EXPECT_TRUE(subRows[1].RawData().empty());
    EXPECT_EQ(subRows[2].Get<std::int32_t>("amount"), 3);
    EXPECT_EQ(rewards.GetSubRow("reward").Get<std::string>("id"), "a");
    // A column called name, without a point, does not make a group of that name.
    EXPECT_THROW(rewards.GetSubRow("name"), sys::KeyNotFoundException);
    ColumnData empty;
    empty.insert("reward.id", {""});
    // The group exists here but has no filled cell, so the first sub-row fails by index and not by
    // key.
    EXPECT_THROW(TableItem(empty).GetSubRow("reward"), sys::IndexOutOfRangeException);
}

TEST(TableItemTest, CellConversions) {
    ColumnData data;
    data.insert("n", {"1", "", "3"});
    // The exponent of a BigNumber counts thousands: 1.5E+3 becomes coefficient 1.5 with exponent
    // 1, and reads as 1500 when taken as a float.
    data.insert("big", {"1.5E+3"});
    data.insert("flag", {"tRUE"});
    data.insert("text", {" as is "});
    data.insert("empty", {""});
    TableItem item(data);
    // A collection skips the empty cell between 1 and 3, while a single read of an empty cell,
    // tested below, is a format error.
    EXPECT_EQ(item.GetCollection<std::int32_t>("n"), (std::vector<std::int32_t>{1, 3}));
    const auto big = item.Get<BigNumber>("big");
    EXPECT_FLOAT_EQ(big.Coefficient(), 1.5f);
    EXPECT_EQ(big.Exponent(), 1);
    EXPECT_FLOAT_EQ(item.Get<float>("big"), 1500.0f);
    EXPECT_TRUE(item.Get<bool>("flag"));
    EXPECT_EQ(item.Get<std::string>("TEXT"), " as is ");
    EXPECT_THROW(item.Get<std::int32_t>("empty"), sys::FormatException);
    EXPECT_THROW(item.Get<std::int32_t>("missing"), sys::KeyNotFoundException);
    EXPECT_TRUE(item.TryGetCollection<std::int32_t>("missing").empty());
    EXPECT_TRUE(item.ContainsKey("N"));
}

TEST(TableItemTest, NumbersAreInvariantWhateverTheCulture) {
    // German writes the decimal mark as a comma, so a read that followed the culture would not
    // take 1.5 as one and a half.
    testsupport::CultureScope german("de-DE");
    ColumnData data;
    data.insert("f", {"1.5"});
    data.insert("bundle.float", {"dust:2,5"});
    TableItem item(data);
    EXPECT_FLOAT_EQ(item.Get<float>("f"), 1.5f);
    // Bundles read their fractions in the current culture, as their records parse them.
    EXPECT_FLOAT_EQ(item.Get<SerializableInventoryItemCollection>("bundle").FloatItems()[0].Amount(), 2.5f);
}

TEST(TableItemTest, InventoryBundlesFromFourColumns) {
    ColumnData data;
    // Row 0 holds hero, gems and coins; row 1 holds gems and soft; row 2 is empty in every column
    // and ends the collection. The x in row 3 is therefore never read. The float column is left
    // out altogether and counts as empty.
    data.insert("rewards.string", {"hero", "", "", "x"});
    data.insert("rewards.int", {"gems:5|coins:10", "gems:1", "", ""});
    data.insert("rewards.bignumber", {"", "soft:1.5E+3", "", ""});
    TableItem item(data);
    auto first = item.Get<SerializableInventoryItemCollection>("Rewards");
    EXPECT_EQ(first.SimpleItems().size(), 1u);
    EXPECT_EQ(first.IntItems().size(), 2u);
    EXPECT_TRUE(first.FloatItems().empty());
    // One bundle per row until the first row where all four columns are empty.
    auto all = item.GetCollection<SerializableInventoryItemCollection>("rewards");
    // Guards the index 1 used below.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].BigNumberItems()[0].Amount(), BigNumber(1.5f, 1));
    // The bundle's own columns count as its presence.
    EXPECT_EQ(item.TryGetCollection<SerializableInventoryItemCollection>("rewards").size(), 2u);
    // No column starts with costs, so the Try form returns nothing instead of throwing.
    EXPECT_TRUE(item.TryGetCollection<SerializableInventoryItemCollection>("costs").empty());
    ColumnData bad;
    // An entry in the int column needs an amount after a colon; gems has none.
    bad.insert("cost.int", {"gems"});
    try {
        TableItem(bad).Get<SerializableInventoryItemCollection>("cost");
        ADD_FAILURE();
    } catch (const sys::ArgumentException& e) {
        EXPECT_EQ(e.Message(), "Invalid data format: gems");
    }
}

TEST(TableTest, FirstCellsAndColumns) {
    auto table = Columns({{"v", {"", "2", "3"}}, {"none", {}}});
    EXPECT_EQ(table.GetColumn<std::string>("v", false).Values(), (Cells{"", "2", "3"}));
    // The second argument drops empty cells before converting. With false they stay, as the string
    // read above shows; here the empty first cell would otherwise have to be parsed as a number.
    EXPECT_EQ(table.GetColumn<std::int32_t>("v", true).Values(), (std::vector<std::int32_t>{2, 3}));
    // Puts the default value, 0 for an integer, in front of the converted values 2 and 3.
    EXPECT_EQ(table.GetColumn<std::int32_t>("v", true).GetValuesWithFirstDefault(),
              (std::vector<std::int32_t>{0, 2, 3}));
    // The first cell is returned even when it is empty; only a column without cells has no first
    // value.
    EXPECT_EQ(table.GetFirst<std::string>("V"), "");
    EXPECT_THROW(table.GetFirst<std::int32_t>("none"), sys::InvalidOperationException);
    // Going through an item and back to a table must lose no cells.
    EXPECT_EQ(table.AsTableItem().ToTable().GetColumn<std::string>("v", true).Values(), (Cells{"2", "3"}));
}

TEST(RowTest, NestedRows) {
    RowData data;
    // The number after # selects the nested row and counts from 1, so rewards#1 is found at index
    // 0.
    data.insert("rewards#1.id", "a");
    data.insert("rewards#1.amount", "1");
    data.insert("rewards#2.id", "b");
    data.insert("other", "o");
    auto nested = Row(data).GetNestedRowCollection("Rewards");
    ASSERT_EQ(nested.size(), 2u);
    EXPECT_EQ(nested[0].Get<std::int32_t>("amount"), 1);
    EXPECT_EQ(nested[1].Get<std::string>("id"), "b");
    EXPECT_TRUE(Row(data).GetNestedRowCollection("missing").empty());
    // An absent cell gives the type's default through TryGet, but an exception through Get.
    EXPECT_EQ(Row(data).TryGet<std::int32_t>("absent"), 0);
    EXPECT_EQ(Row(data).TryGet<std::string>("OTHER"), "o");
    EXPECT_THROW(Row(data).Get<std::string>("absent"), sys::KeyNotFoundException);
}

// A gap in the numbers used to end the list silently, dropping every row after it.
TEST(RowTest, GapsAndMalformedNestedNamesAreErrors) {
    // A gap is reported at the first missing number: after rows 1 and 2 comes 10, so row 3 is
    // named, not 9. The list must also begin at 1, and a name needs both a number and the point
    // after it.
    struct Case {
        std::vector<std::string> names;
        const char* message;
    } cases[] = {
        {{"rewards#1.id", "rewards#2.id", "rewards#10.id"},
         "The nested rows of rewards# skip row 3 before row 10."},
        {{"rewards#2.id"}, "The nested rows of rewards# skip row 1 before row 2."},
        {{"rewards#x.id"},
         "The column rewards#x.id is not a nested row column: rewards# must be followed by a row number and "
         "a point."},
        {{"rewards#1id"},
         "The column rewards#1id is not a nested row column: rewards# must be followed by a row number and a "
         "point."},
    };
    for (const auto& c : cases) {
        RowData data;
        for (const auto& name : c.names) {
            data.insert(name, "v");
        }
        try {
            Row(data).GetNestedRowCollection("rewards");
            ADD_FAILURE() << c.message;
        } catch (const sys::FormatException& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

} // namespace

namespace {

// The error a read throws, with its kind's name, message and place ("line:column", or "none").
std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const sys::Exception& e) {
        // An exception that carries no place yields null here and is written as none.
        const auto* at = LocationOf(e);
        return std::string(e.KindName()) + " " + e.Message() + " @" +
               (at ? std::to_string(at->Line) + ":" + at->Column : "none");
    }
    return "no error";
}

// The same with the place left out, as the plain read would throw it.
std::string UnlocatedErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const sys::Exception& e) {
        // Ends right after the at sign, so a case can append the expected place and get the exact
        // form that ErrorOf produces.
        return std::string(e.KindName()) + " " + e.Message() + " @";
    }
    return "no error";
}

} // namespace

TEST(TableItemTest, ReadErrorsKeepTheirKindAndMessageAndNameTheirCell) {
    const auto table = Table::FromRows(CSVParser::GetRows("Id,Count,Gift.Int,Gift.String\n"
                                                          "a,1,gems:1,\n"
                                                          ",x,gems,\n"
                                                          "b,2,,hero:1\n"));
    const auto& items = table.GetTableItems("id");
    const auto& a = *items.find("a");
    const auto& b = *items.find("b");
    // Row indexes count from 0 within the item, while the lines returned count from 1 in the text.
    EXPECT_EQ(a.LineOf(0), 2);
    EXPECT_EQ(b.LineOf(0), 4);
    EXPECT_EQ(b.ColumnName("GIFT.STRING"), "Gift.String");
    EXPECT_EQ(table.ColumnName("count"), "Count");
    EXPECT_EQ(a.LineOfNonEmptyCell("count", 1), 3);

    struct Case {
        const char* name;
        std::function<void()> read;
        std::string error;
    };
    // A missing column is placed on the header line in the spelling the caller used, although the
    // message has the lower-case key. Other errors use the header's own spelling, such as
    // Gift.Int. The number error is taken from a real parse of x, so the test does not depend on
    // its wording.
    const std::vector<Case> cases = {
        {"a cell that is no number", [&] { a.GetCollection<std::int32_t>("count"); },
         UnlocatedErrorOf([] { sys::Parse<std::int32_t>("x", sys::CultureInfo::InvariantCulture()); }) +
             "3:Count"},
        {"a missing column", [&] { b.Get<std::int32_t>("Missing"); },
         "KeyNotFoundException The given key 'missing' was not present in the dictionary. @1:Missing"},
        {"a bundle entry without its amount",
         [&] { a.GetCollection<SerializableInventoryItemCollection>("gift"); },
         "ArgumentException Invalid data format: gems @3:Gift.Int"},
        {"a simple item in its own column", [&] { b.Get<SerializableInventoryItemCollection>("gift"); },
         "no error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ErrorOf(c.read), c.error);
    }
}
