// One keyed item of a table: the cells of every column over the item's rows (one or more), its
// sub-rows (columns named group.field), and typed reads, inventory bundles included.
#pragma once

#include "CSVParsing/CSVData.h"
#include "CSVParsing/CellLocation.h"
#include "CSVParsing/Row.h"
#include "CSVParsing/detail/CellConversion.h"
#include "CSVParsing/detail/TableErrors.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/SerializableInventoryItemCollection.h"
#include "system/Exceptions.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Kavo::CSVParsing {

class Table;

class TableItem {
public:
    static constexpr std::string_view ItemDelimiter = ".";

    explicit TableItem(ColumnData data);
    // An item of a table read from CSV: its first row is on `firstLine`, and `spelling` gives each
    // lower-cased column name as the header wrote it.
    TableItem(ColumnData data, int firstLine, sys::Ref<const RowData> spelling);

    const ColumnData& RawData() const { return rawData_; }
    bool ContainsKey(std::string_view key) const { return rawData_.contains(detail::ToLower(key)); }

    // The CSV line of the item's row `row` (0 = its first row).
    int LineOf(std::size_t row) const { return firstLine_ + static_cast<int>(row); }
    // The column's name as the header spells it (the key itself for a column it lacks).
    std::string ColumnName(std::string_view key) const;
    // The line of the column's `index`-th non-empty cell (as GetCollection counts them), or 0.
    int LineOfNonEmptyCell(std::string_view key, std::size_t index) const;

    // The first cell of the column, converted. An inventory bundle is read from the columns key.string,
    // key.int, key.float and key.bignumber instead (a missing one counts as empty), with ':' and '|'.
    template <class T> T Get(std::string_view key) const {
        const auto lower = detail::ToLower(key);
        if constexpr (std::is_same_v<T, Inventory::SerializableInventoryItemCollection>) {
            return BundleAt(lower, 0);
        } else {
            const auto& cells = Cells(key);
            const CellLocation at{LineOf(0), ColumnName(lower)};
            if (cells.empty()) {
                ThrowAt(sys::IndexOutOfRangeException("The column " + lower + " has no cell."), at);
            }
            return ReadAt(at, [&] { return detail::ConvertCell<T>(cells.front()); });
        }
    }

    // The non-empty cells of the column, converted, in row order. For inventory bundles, one per
    // row from the first while any of the four columns has a cell there.
    template <class T> std::vector<T> GetCollection(std::string_view key) const {
        const auto lower = detail::ToLower(key);
        std::vector<T> values;
        if constexpr (std::is_same_v<T, Inventory::SerializableInventoryItemCollection>) {
            for (std::size_t row = 0; HasBundleAt(lower, row); ++row) {
                values.push_back(BundleAt(lower, row));
            }
        } else {
            const auto& cells = Cells(key);
            for (std::size_t row = 0; row < cells.size(); ++row) {
                if (!cells[row].empty()) {
                    values.push_back(ReadAt(CellLocation{LineOf(row), ColumnName(lower)},
                                            [&] { return detail::ConvertCell<T>(cells[row]); }));
                }
            }
        }
        return values;
    }

    // GetCollection when the item has the column (for bundles: any of its four columns), else empty.
    template <class T> std::vector<T> TryGetCollection(std::string_view key) const {
        const auto lower = detail::ToLower(key);
        bool present = rawData_.contains(lower);
        if constexpr (std::is_same_v<T, Inventory::SerializableInventoryItemCollection>) {
            present = present || HasBundleColumn(lower);
        }
        return present ? GetCollection<T>(lower) : std::vector<T>();
    }

    // The first sub-row of the group: KeyNotFoundException for an unknown group,
    // IndexOutOfRangeException for a group without sub-rows.
    const Row& GetSubRow(std::string_view key) const;
    std::vector<Row> GetSubRowCollection(std::string_view key) const;

    Table ToTable() const;

private:
    // A missing column throws KeyNotFoundException located at the header and the name looked for.
    const std::vector<std::string>& Cells(std::string_view key) const;
    std::string BundleCell(const std::string& lowerKey, const char* suffix, std::size_t row) const;
    bool HasBundleAt(const std::string& lowerKey, std::size_t row) const;
    bool HasBundleColumn(const std::string& lowerKey) const;
    Inventory::SerializableInventoryItemCollection BundleAt(const std::string& lowerKey,
                                                            std::size_t row) const;

    ColumnData rawData_;
    int firstLine_ = 2;
    sys::Ref<const RowData> spelling_;
    sys::OrderedMap<std::string, std::vector<Row>> subRowsByKey_;
};

} // namespace Kavo::CSVParsing
