/*
 * Stores columns under lower-case names and builds two views on request: one row per key cell, and
 * items made of a keyed row plus the rows with an empty key below it. Each view is built whole on
 * the first request for a key column and then answered from a cache. It enters the cache only when
 * complete, so an error midway leaves nothing behind.
 */
#include "CSVParsing/Table.h"

#include "CSVParsing/detail/TableErrors.h"

#include <algorithm>

namespace Kavo::CSVParsing {

Table::Table(const ColumnData& data) {
    for (const auto& [name, cells] : data) {
        const auto lower = detail::ToLower(name);
        // Fails for two names that differ only in case, such as "Id" and "ID".
        if (!data_.insert(lower, cells)) {
            detail::ThrowDuplicateKey(lower);
        }
        spelling_->insert(lower, name);
    }
}

std::string Table::ColumnName(std::string_view key) const {
    const auto* spelled = spelling_->find(detail::ToLower(key));
    return spelled ? *spelled : std::string(key);
}

Table Table::FromRows(const std::vector<RowData>& rows) {
    ColumnData columns;
    for (const auto& row : rows) {
        for (const auto& [name, cell] : row) {
            // A row that lacks a column adds no filler, so later cells of that column move up;
            // rows must share the same columns for their indexes to line up.
            columns[name].push_back(cell);
        }
    }
    return Table(columns);
}

const std::vector<std::string>& Table::CellsOf(const std::string& lowerKey) const {
    const auto* cells = data_.find(lowerKey);
    if (!cells) {
        detail::ThrowMissingKey(lowerKey);
    }
    return *cells;
}

std::size_t Table::RowCount() const {
    std::size_t count = 0;
    for (const auto& [name, cells] : data_) {
        // Columns may differ in length, and the longest one decides.
        count = std::max(count, cells.size());
    }
    return count;
}

const sys::OrderedMap<std::string, Row>& Table::GetRowsByKey(std::string_view rowKey) const {
    const auto lower = detail::ToLower(rowKey);
    if (const auto* cached = cachedRowsByKey_.find(lower)) {
        return **cached;
    }
    const auto& keys = CellsOf(lower);
    auto rows = sys::MakeRef<sys::OrderedMap<std::string, Row>>();
    // The key column sets the number of rows here, so cells of longer columns beyond its end are
    // left out.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        RowData data;
        for (const auto& [name, cells] : data_) {
            // A column that ends early is absent from the later rows rather than empty in them.
            if (i < cells.size()) {
                data.insert(name, cells[i]);
            }
        }
        if (!rows->insert(keys[i], Row(std::move(data)))) {
            detail::ThrowDuplicateKey(keys[i]);
        }
    }
    cachedRowsByKey_.insert(lower, rows);
    return *rows;
}

const sys::OrderedMap<std::string, TableItem>& Table::GetTableItems(std::string_view key) const {
    const auto lower = detail::ToLower(key);
    if (const auto* cached = cachedTableItemsByKey_.find(lower)) {
        return **cached;
    }
    const auto& keys = CellsOf(lower);
    const std::size_t rowCount = RowCount();
    auto items = sys::MakeRef<sys::OrderedMap<std::string, TableItem>>();
    // Closes the item that covers rows `first` up to but not including `end`.
    auto finish = [&](const std::string& itemKey, std::size_t first, std::size_t end) {
        ColumnData data;
        for (const auto& [name, cells] : data_) {
            // Creates the entry even when no cell follows, so every item has all the table's
            // columns.
            auto& itemCells = data[name];
            for (std::size_t i = first; i < end && i < cells.size(); ++i) {
                itemCells.push_back(cells[i]);
            }
        }
        // Row i of the table is CSV line i + 2, below the header.
        if (!items->insert(itemKey, TableItem(std::move(data), static_cast<int>(first) + 2, spelling_))) {
            detail::ThrowDuplicateKey(itemKey);
        }
    };
    std::size_t openAt = 0;
    std::string openKey;
    bool open = false;
    for (std::size_t i = 0; i < rowCount; ++i) {
        const bool startsItem = i < keys.size() && !keys[i].empty();
        if (!startsItem) {
            if (!open) {
                throw sys::FormatException("Row " + std::to_string(i + 1) +
                                           " of the table comes before the first " + lower +
                                           " key and belongs to no item.");
            }
            continue;
        }
        if (open) {
            finish(openKey, openAt, i);
        }
        open = true;
        openAt = i;
        openKey = keys[i];
    }
    // No further key closes the last item, so it runs to the end of the table. Without rows
    // nothing is open and the result is an empty map.
    if (open) {
        finish(openKey, openAt, rowCount);
    }
    cachedTableItemsByKey_.insert(lower, items);
    return *items;
}

} // namespace Kavo::CSVParsing
