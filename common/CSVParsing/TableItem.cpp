/*
 * Splits an item's columns into sub-rows once, at construction, and afterwards answers reads from
 * the flat cells in rawData_ or from the groups in subRowsByKey_. Lookups lower-case the name they
 * are given, but the constructors take column names as they come, so the data must arrive with
 * lower-cased names. firstLine_ and spelling_ affect only the line and column name reported for a
 * cell, not the values read. Bundle cells are read through BundleCell, which turns a missing
 * column or row into empty text.
 */
#include "CSVParsing/TableItem.h"

#include "CSVParsing/Table.h"

namespace Kavo::CSVParsing {

namespace {

// BundleAt relies on this order: it matches the four texts of Parse and the four parts joined at
// the end.
constexpr const char* BundleSuffixes[] = {".string", ".int", ".float", ".bignumber"};

// part must not be empty, or the loop would never end; the constructor's argument always holds at
// least the delimiter.
std::string RemoveAll(std::string text, const std::string& part) {
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
    return text;
}

} // namespace

TableItem::TableItem(ColumnData data, int firstLine, sys::Ref<const RowData> spelling)
    : TableItem(std::move(data)) {
    firstLine_ = firstLine;
    spelling_ = std::move(spelling);
}

std::string TableItem::ColumnName(std::string_view key) const {
    const auto lower = detail::ToLower(key);
    if (spelling_) {
        if (const auto* spelled = spelling_->find(lower)) {
            return *spelled;
        }
    }
    return rawData_.contains(lower) ? lower : std::string(key);
}

int TableItem::LineOfNonEmptyCell(std::string_view key, std::size_t index) const {
    const auto* cells = rawData_.find(detail::ToLower(key));
    if (!cells) {
        return 0;
    }
    for (std::size_t row = 0; row < cells->size(); ++row) {
        if (!(*cells)[row].empty() && index-- == 0) {
            return LineOf(row);
        }
    }
    return 0;
}

TableItem::TableItem(ColumnData data) : rawData_(std::move(data)) {
    for (const auto& [name, cells] : rawData_) {
        const auto point = name.find(ItemDelimiter);
        if (point == std::string::npos) {
            continue;
        }
        // "reward.id" gives group "reward" and field "id".
        const std::string group = name.substr(0, point);
        const std::string field = RemoveAll(name, group + std::string(ItemDelimiter));
        // Creates the group even when its cells are all empty, so that GetSubRow reports a group
        // without sub-rows rather than an unknown key.
        auto& subRows = subRowsByKey_[group];
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (cells[i].empty()) {
                continue;
            }
            // Grows only for a non-empty cell, and a sub-row keeps the index of its item row:
            // cells "", "5", "" need two sub-rows, the first left untouched by this column.
            if (subRows.size() < i + 1) {
                subRows.resize(i + 1);
            }
            auto data = subRows[i].RawData();
            data.set(field, cells[i]);
            subRows[i] = Row(std::move(data));
        }
    }
}

const std::vector<std::string>& TableItem::Cells(std::string_view key) const {
    const auto lower = detail::ToLower(key);
    const auto* cells = rawData_.find(lower);
    if (!cells) {
        try {
            detail::ThrowMissingKey(lower);
        } catch (const sys::KeyNotFoundException& e) {
            ThrowAt(e, CellLocation{1, std::string(key)});
        }
    }
    return *cells;
}

std::string TableItem::BundleCell(const std::string& lowerKey, const char* suffix, std::size_t row) const {
    const auto* cells = rawData_.find(lowerKey + suffix);
    return cells && row < cells->size() ? (*cells)[row] : std::string();
}

bool TableItem::HasBundleAt(const std::string& lowerKey, std::size_t row) const {
    for (const char* suffix : BundleSuffixes) {
        if (!BundleCell(lowerKey, suffix, row).empty()) {
            return true;
        }
    }
    return false;
}

bool TableItem::HasBundleColumn(const std::string& lowerKey) const {
    for (const char* suffix : BundleSuffixes) {
        if (rawData_.contains(lowerKey + suffix)) {
            return true;
        }
    }
    return false;
}

Inventory::SerializableInventoryItemCollection TableItem::BundleAt(const std::string& lowerKey,
                                                                   std::size_t row) const {
    // Each of the four columns parsed on its own, in the order of the whole parse, so that a
    // failure names its column; each text gives only items of its own kind.
    Inventory::SerializableInventoryItemCollection parts[4];
    for (std::size_t i = 0; i < 4; ++i) {
        std::string_view texts[4];
        const auto cell = BundleCell(lowerKey, BundleSuffixes[i], row);
        // The other three texts stay empty; cell must outlive the parse, which only views it.
        texts[i] = cell;
        parts[i] = ReadAt(CellLocation{LineOf(row), ColumnName(lowerKey + BundleSuffixes[i])}, [&] {
            return Inventory::SerializableInventoryItemCollection::Parse(texts[0], texts[1], texts[2],
                                                                         texts[3], ':', '|');
        });
    }
    return Inventory::SerializableInventoryItemCollection(parts[0].SimpleItems(), parts[1].IntItems(),
                                                          parts[2].FloatItems(), parts[3].BigNumberItems());
}

const Row& TableItem::GetSubRow(std::string_view key) const {
    const auto lower = detail::ToLower(key);
    const auto* subRows = subRowsByKey_.find(lower);
    if (!subRows) {
        detail::ThrowMissingKey(lower);
    }
    if (subRows->empty()) {
        throw sys::IndexOutOfRangeException("The group " + lower + " has no sub-row.");
    }
    return subRows->front();
}

// Returns a copy, including the empty sub-rows that stand for skipped rows.
std::vector<Row> TableItem::GetSubRowCollection(std::string_view key) const {
    const auto lower = detail::ToLower(key);
    const auto* subRows = subRowsByKey_.find(lower);
    if (!subRows) {
        detail::ThrowMissingKey(lower);
    }
    return *subRows;
}

// Hands on the cells only, not firstLine_ or spelling_.
Table TableItem::ToTable() const {
    return Table(rawData_);
}

} // namespace Kavo::CSVParsing
