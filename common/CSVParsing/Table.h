// A design table held column by column under lower-cased names. It is immutable; its rows keyed by
// a column and its items grouped by a column are built on first use and kept.
#pragma once

#include "CSVParsing/CSVData.h"
#include "CSVParsing/Column.h"
#include "CSVParsing/Row.h"
#include "CSVParsing/TableItem.h"
#include "CSVParsing/detail/CellConversion.h"
#include "system/Exceptions.h"

#include <string>
#include <string_view>
#include <vector>

namespace Kavo::CSVParsing {

class Table {
public:
    // Two names equal after lower-casing throw ArgumentException.
    explicit Table(const ColumnData& data);
    // The columns of rows read by CSVParser, each the cells under one header in row order.
    static Table FromRows(const std::vector<RowData>& rows);

    // Each cell of the key column to the row at its index (an empty cell is a key like any other).
    // Equal key cells throw ArgumentException; a missing column KeyNotFoundException.
    const sys::OrderedMap<std::string, Row>& GetRowsByKey(std::string_view rowKey) const;
    // Items keyed by the non-empty cells of the key column, each spanning its key's row and the
    // rows with an empty key cell after it. Rows before the first key throw FormatException (they
    // belong to no item); equal keys throw ArgumentException.
    const sys::OrderedMap<std::string, TableItem>& GetTableItems(std::string_view key) const;
    TableItem AsTableItem() const { return TableItem(data_, 2, spelling_); }
    // The column's name as the header spells it (the key itself for a column the table lacks).
    std::string ColumnName(std::string_view key) const;

    // The column's cells converted (the empty ones left out first with ignoreEmpty).
    template <class T> Vaultcast::Parsing::Column<T> GetColumn(std::string_view key, bool ignoreEmpty) const {
        const auto lower = detail::ToLower(key);
        std::vector<T> values;
        for (const auto& cell : CellsOf(lower)) {
            if (!ignoreEmpty || !cell.empty()) {
                values.push_back(Convert<T>(cell));
            }
        }
        return Vaultcast::Parsing::Column<T>(lower, std::move(values));
    }
    // GetColumn, or a column without values when the table has none of that name.
    template <class T>
    Vaultcast::Parsing::Column<T> TryGetColumn(std::string_view key, bool ignoreEmpty) const {
        const auto lower = detail::ToLower(key);
        if (!data_.contains(lower)) {
            return Vaultcast::Parsing::Column<T>(lower, {});
        }
        return GetColumn<T>(lower, ignoreEmpty);
    }
    // The column's first cell; InvalidOperationException for a column without cells.
    template <class T> T GetFirst(std::string_view key) const {
        const auto& cells = CellsOf(detail::ToLower(key));
        if (cells.empty()) {
            throw sys::InvalidOperationException("Sequence contains no elements");
        }
        return Convert<T>(cells.front());
    }

    template <class T> static T Convert(const std::string& text) { return detail::ConvertCell<T>(text); }

    const ColumnData& Data() const { return data_; }

private:
    const std::vector<std::string>& CellsOf(const std::string& lowerKey) const;
    std::size_t RowCount() const;

    ColumnData data_;
    // Lower-cased name to the name as written, so that errors can quote the header.
    sys::Ref<RowData> spelling_ = sys::MakeRef<RowData>();
    mutable sys::OrderedMap<std::string, sys::Ref<const sys::OrderedMap<std::string, TableItem>>>
        cachedTableItemsByKey_;
    mutable sys::OrderedMap<std::string, sys::Ref<const sys::OrderedMap<std::string, Row>>> cachedRowsByKey_;
};

} // namespace Kavo::CSVParsing
