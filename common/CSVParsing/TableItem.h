// One keyed item of a table: the cells of every column over the item's rows (one or more), its
// sub-rows (columns named group.field), and typed reads, inventory bundles included.
#pragma once

#include "CSVParsing/CSVData.h"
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

    const ColumnData& RawData() const { return rawData_; }
    bool ContainsKey(std::string_view key) const { return rawData_.contains(detail::ToLower(key)); }

    // The first cell of the column, converted. An inventory bundle is read from the columns key.string,
    // key.int, key.float and key.bignumber instead (a missing one counts as empty), with ':' and '|'.
    template <class T> T Get(std::string_view key) const {
        const auto lower = detail::ToLower(key);
        if constexpr (std::is_same_v<T, Inventory::SerializableInventoryItemCollection>) {
            return BundleAt(lower, 0);
        } else {
            const auto& cells = Cells(lower);
            if (cells.empty()) {
                throw sys::IndexOutOfRangeException("The column " + lower + " has no cell.");
            }
            return detail::ConvertCell<T>(cells.front());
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
            for (const auto& cell : Cells(lower)) {
                if (!cell.empty()) {
                    values.push_back(detail::ConvertCell<T>(cell));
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
    const std::vector<std::string>& Cells(const std::string& lowerKey) const;
    std::string BundleCell(const std::string& lowerKey, const char* suffix, std::size_t row) const;
    bool HasBundleAt(const std::string& lowerKey, std::size_t row) const;
    bool HasBundleColumn(const std::string& lowerKey) const;
    Inventory::SerializableInventoryItemCollection BundleAt(const std::string& lowerKey,
                                                            std::size_t row) const;

    ColumnData rawData_;
    sys::OrderedMap<std::string, std::vector<Row>> subRowsByKey_;
};

} // namespace Kavo::CSVParsing
