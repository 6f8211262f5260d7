/*
 * Reads the design table into a config and ties each error to the line and column that caused it.
 * Events and reward sets lie side by side in the same rows, so each is read in its own pass:
 * required columns first, then the rows where keys start, then the cells. Both passes hand back
 * their key rows, which lets ReadLuckyDrawTable translate a fault found in the finished config
 * into a table cell.
 */
#include "LuckyDraw/LuckyDrawTableReading.h"

#include "CSVParsing/CellLocation.h"
#include "CSVParsing/ColumnKey.h"
#include "system/Exceptions.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Kavo::LuckyDraw {

namespace {

using Inventory::SerializableInventoryItemCollection;
using Rarity = LuckyDrawItemConfig::Rarity;

// Serves both directions, ParseRarity and RarityName. A new enum value needs an entry here and a
// larger array size, or RarityName throws for it.
constexpr std::array<std::pair<Rarity, const char*>, 3> Rarities = {
    {{Rarity::Rare, "Rare"}, {Rarity::Epic, "Epic"}, {Rarity::Legendary, "Legendary"}}};

// Two columns are named unlike the fields they fill: IsDefaultEvent goes to IsDefault and
// ConnectedRewardId to RewardConfigId.
const std::array<const char*, 6> EventColumns = {"Id",
                                                 "StartTimestampInSeconds",
                                                 "EndTimestampInSeconds",
                                                 "IsDefaultEvent",
                                                 "RestartWaitTimeInSeconds",
                                                 "ConnectedRewardId"};
// The bundle columns are not listed, because a table may carry only some kinds; an absent one
// reads as an empty cell.
const std::array<const char*, 3> RewardSetColumns = {"RewardId", "Item.Weight", "Item.Rarity"};

// The table's rows count from the line after the header.
std::size_t LineOf(std::size_t row) {
    return row + 2;
}

CSVParsing::CellLocation Place(const CSVParsing::Table& table, std::size_t line, const std::string& column) {
    return {static_cast<int>(line), table.ColumnName(column)};
}

template <class Kind>
[[noreturn]] void FailAt(const CSVParsing::Table& table, std::size_t line, const std::string& column,
                         const Kind& error) {
    CSVParsing::ThrowAt(error, Place(table, line, column));
}

// A read whose error, of its own kind and message, is placed at the cell.
template <class F>
auto At(const CSVParsing::Table& table, std::size_t line, const std::string& column, F&& read) {
    return CSVParsing::ReadAt(Place(table, line, column), std::forward<F>(read));
}

// The column of a bundle group as the header spells it: its first kind present, else the group.
std::string BundleColumn(const CSVParsing::Table& table, const std::string& group) {
    // Config faults name only the group, so a real column has to be found: with CostPerSpin.Int
    // and CostPerSpin.Float present, the answer is CostPerSpin.Int.
    for (const char* kind : {".String", ".Int", ".Float", ".BigNumber"}) {
        if (table.Data().contains(CSVParsing::ColumnKey(group + kind))) {
            return group + kind;
        }
    }
    return group;
}

// The rows of a key column that start items, each key compared as the table compares it.
std::vector<std::size_t> KeyRows(const CSVParsing::Table& table, const char* column) {
    // The column is dereferenced unchecked, so RequireColumns must have passed before.
    const auto& cells = *table.Data().find(CSVParsing::ColumnKey(column));
    std::vector<std::size_t> rows;
    sys::OrderedMap<std::string, std::size_t> seen;
    for (std::size_t row = 0; row < cells.size(); ++row) {
        if (cells[row].empty()) {
            // A blank key continues the item above, so it is refused only while no key has been
            // seen. Key cells a, blank, b give rows 0 and 2.
            if (rows.empty()) {
                FailAt(
                    table, LineOf(row), column,
                    sys::FormatException("The row belongs to no item: the table's first row needs a key."));
            }
            continue;
        }
        const auto key = CSVParsing::ColumnKey(cells[row]);
        if (const auto* first = seen.find(key)) {
            FailAt(table, LineOf(row), column,
                   sys::ArgumentException(
                       "An item with the same key has already been added. Key: " + cells[row] +
                       " (first in row " + std::to_string(LineOf(*first)) + ")"));
        }
        seen.insert(key, row);
        rows.push_back(row);
    }
    return rows;
}

void RequireColumns(const CSVParsing::Table& table, const auto& columns) {
    for (const char* column : columns) {
        if (!table.Data().contains(CSVParsing::ColumnKey(column))) {
            FailAt(table, 1, column,
                   sys::KeyNotFoundException("The given key '" + CSVParsing::ColumnKey(column) +
                                             "' was not present in the dictionary."));
        }
    }
}

// An absent column and a blank cell look the same to callers. The result refers into `row` or to
// the static text, so `row` must outlive it.
const std::string& CellOf(const CSVParsing::RowData& row, const std::string& lowerName) {
    static const std::string empty;
    const auto* cell = row.find(lowerName);
    return cell ? *cell : empty;
}

// One bundle from the cells `prefix`.String, .Int, .Float and .BigNumber of a row (fractional
// stacks only when allowed), each read on its own so that a failure names its column, `group`.
SerializableInventoryItemCollection ReadBundle(const CSVParsing::Table& table,
                                               const CSVParsing::RowData& cells, const std::string& prefix,
                                               const std::string& group, std::size_t line, bool withFloats) {
    const auto lower = CSVParsing::ColumnKey(prefix);
    const auto& floats = CellOf(cells, lower + ".float");
    // Refused rather than dropped, so that a designer's entry does not vanish unnoticed.
    if (!withFloats && !floats.empty()) {
        FailAt(table, line, group + ".Float", sys::FormatException("A slot pays no fractional stacks."));
    }
    // `kind` picks the one text given to Parse, with the other three left empty. The four partial
    // bundles are joined below.
    auto part = [&](const char* suffix, int kind) {
        const auto& text = CellOf(cells, lower + CSVParsing::ColumnKey(suffix));
        return At(table, line, group + suffix, [&] {
            return SerializableInventoryItemCollection::Parse(kind == 0 ? text : "", kind == 1 ? text : "",
                                                              kind == 2 ? text : "", kind == 3 ? text : "",
                                                              ':', '|');
        });
    };
    auto simple = part(".String", 0);
    auto ints = part(".Int", 1);
    auto fractional = part(".Float", 2);
    auto bigNumbers = part(".BigNumber", 3);
    return SerializableInventoryItemCollection(simple.SimpleItems(), ints.IntItems(), fractional.FloatItems(),
                                               bigNumbers.BigNumberItems());
}

// The columns of one item may differ in length, so the longest decides how many rows it spans.
std::size_t RowCount(const CSVParsing::TableItem& item) {
    std::size_t count = 0;
    for (const auto& [name, cells] : item.RawData()) {
        count = std::max(count, cells.size());
    }
    return count;
}

// The cells of one row of the table.
CSVParsing::RowData RowAt(const CSVParsing::Table& table, std::size_t row) {
    CSVParsing::RowData cells;
    for (const auto& [name, column] : table.Data()) {
        if (row < column.size()) {
            cells.insert(name, column[row]);
        }
    }
    return cells;
}

// The group must be given in lower case, since it is looked up as it stands.
bool HasBundle(const CSVParsing::RowData& cells, const std::string& lowerGroup) {
    for (const char* suffix : {".string", ".int", ".float", ".bignumber"}) {
        if (!CellOf(cells, lowerGroup + suffix).empty()) {
            return true;
        }
    }
    return false;
}

template <class T>
T Cell(const CSVParsing::Table& table, const CSVParsing::RowData& cells, const char* column,
       std::size_t line) {
    return At(table, line, column,
              [&] { return CSVParsing::Table::Convert<T>(CellOf(cells, CSVParsing::ColumnKey(column))); });
}

// `rows` is filled so that rows[i] is the table row of events[i]. Only the key row of an event is
// read; blank-key rows below it, where a longer reward set may run on, add nothing.
std::vector<sys::Ref<LuckyDrawEventConfig>> ReadEvents(const CSVParsing::Table& table,
                                                       std::vector<std::size_t>& rows) {
    RequireColumns(table, EventColumns);
    rows = KeyRows(table, "Id");
    std::vector<sys::Ref<LuckyDrawEventConfig>> events;
    for (const std::size_t row : rows) {
        const auto cells = RowAt(table, row);
        const auto line = LineOf(row);
        auto event = sys::MakeRef<LuckyDrawEventConfig>();
        event->Id = Cell<std::string>(table, cells, "Id", line);
        event->StartTimestampInSeconds = Cell<std::int64_t>(table, cells, "StartTimestampInSeconds", line);
        event->EndTimestampInSeconds = Cell<std::int64_t>(table, cells, "EndTimestampInSeconds", line);
        event->IsDefault = Cell<bool>(table, cells, "IsDefaultEvent", line);
        event->RestartWaitTimeInSeconds = Cell<std::int64_t>(table, cells, "RestartWaitTimeInSeconds", line);
        event->RewardConfigId = Cell<std::string>(table, cells, "ConnectedRewardId", line);
        events.push_back(std::move(event));
    }
    return events;
}

std::vector<sys::Ref<LuckyDrawEventRewardConfig>> ReadRewardSets(const CSVParsing::Table& table,
                                                                 std::vector<std::size_t>& rows) {
    RequireColumns(table, RewardSetColumns);
    rows = KeyRows(table, "RewardId");
    // `keys` and `rows` are walked in step through `index`, which relies on both listing the sets
    // in table order.
    const auto& keys = table.GetTableItems("RewardId");
    std::vector<sys::Ref<LuckyDrawEventRewardConfig>> sets;
    std::size_t index = 0;
    for (const auto& [key, item] : keys) {
        const std::size_t first = rows[index];
        // One past the set's last row: a set starting at row 5 with four rows ends at 9.
        const std::size_t end = first + RowCount(item);
        ++index;
        std::vector<SerializableInventoryItemCollection> costs;
        for (std::size_t row = first; row < end; ++row) {
            const auto cells = RowAt(table, row);
            // Prices must stand without gaps from the set's first row, as the first row without
            // one ends the list. Prices in three of eight rows give three costs.
            if (!HasBundle(cells, "costperspin")) {
                break;
            }
            costs.push_back(ReadBundle(table, cells, "CostPerSpin", "CostPerSpin", LineOf(row), true));
        }
        std::vector<sys::Ref<LuckyDrawItemConfig>> slots;
        const auto subRows = item.GetSubRowCollection("Item");
        for (std::size_t k = 0; k < subRows.size(); ++k) {
            const auto& cells = subRows[k].RawData();
            const auto line = LineOf(first + k);
            // The sub-row's names lost their "item." prefix.
            auto rewards = ReadBundle(table, cells, "Rewards", "Item.Rewards", line, false);
            const auto weight =
                At(table, line, "Item.Weight", [&] { return subRows[k].Get<float>("Weight"); });
            const auto rarity = At(table, line, "Item.Rarity",
                                   [&] { return ParseRarity(subRows[k].Get<std::string>("Rarity")); });
            slots.push_back(sys::MakeRef<LuckyDrawItemConfig>(std::move(rewards), weight, rarity));
        }
        // Taken from the cell rather than from `key`, through the same conversion as an event's
        // ConnectedRewardId, so both sides of the link are read alike.
        const auto id = Cell<std::string>(table, RowAt(table, first), "RewardId", LineOf(first));
        sets.push_back(sys::MakeRef<LuckyDrawEventRewardConfig>(id, std::move(slots), std::move(costs)));
    }
    return sets;
}

} // namespace

LuckyDrawItemConfig::Rarity ParseRarity(const std::string& text) {
    for (const auto& [rarity, name] : Rarities) {
        if (text == name) {
            return rarity;
        }
    }
    throw sys::FormatException("\"" + text + "\" is not a rarity: it is Rare, Epic or Legendary, spelled so");
}

// Reaches the throw only for a value outside the table above, such as one cast from an integer.
const char* RarityName(LuckyDrawItemConfig::Rarity rarity) {
    for (const auto& [value, name] : Rarities) {
        if (value == rarity) {
            return name;
        }
    }
    throw sys::ArgumentOutOfRangeException("rarity");
}

// Events are read before sets, so when both hold a bad cell the event's is reported. Checks on the
// config as a whole run only once every cell has been read.
sys::Ref<LuckyDrawConfig> ReadLuckyDrawTable(const CSVParsing::Table& table) {
    std::vector<std::size_t> eventRows;
    std::vector<std::size_t> setRows;
    auto events = ReadEvents(table, eventRows);
    auto sets = ReadRewardSets(table, setRows);
    auto config = sys::MakeRef<LuckyDrawConfig>(std::move(events), std::move(sets));
    if (auto fault = config->FindFault()) {
        using Place = LuckyDrawConfig::Fault::Place;
        const std::size_t row = fault->place == Place::Event
                                    ? eventRows[fault->index]
                                    : setRows[fault->index] + (fault->place == Place::Slot ? fault->slot : 0);
        // These two name bundle groups, which are spread over columns by kind; other names are
        // used as they are.
        const auto column = fault->column == "CostPerSpin" || fault->column == "Item.Rewards"
                                ? BundleColumn(table, fault->column)
                                : fault->column;
        FailAt(table, LineOf(row), column,
               sys::InvalidOperationException("LuckyDrawConfig: " + fault->message));
    }
    return config;
}

} // namespace Kavo::LuckyDraw
