// One row of a table: column name to cell. Keys are lower-cased before use, so a row read through a
// table (whose names are lower case) finds its cells whatever the case of the key.
#pragma once

#include "CSVParsing/CSVData.h"
#include "CSVParsing/detail/CellConversion.h"
#include "CSVParsing/detail/TableErrors.h"

#include <string>
#include <string_view>
#include <vector>

namespace Kavo::CSVParsing {

class Row {
public:
    Row() = default;
    explicit Row(RowData data) : rawData_(std::move(data)) {}

    const RowData& RawData() const { return rawData_; }

    // KeyNotFoundException for a missing column; the conversion's error for a cell that does not convert.
    template <class T> T Get(std::string_view key) const { return detail::ConvertCell<T>(Cell(key)); }
    // The default of T (0, false, the empty text) when the row lacks the column.
    template <class T> T TryGet(std::string_view key) const {
        const auto* cell = rawData_.find(detail::ToLower(key));
        return cell ? detail::ConvertCell<T>(*cell) : detail::DefaultCell<T>();
    }

    // The rows written in columns named key#1.field, key#2.field, ..., in number order, each with
    // the names' "n." removed. Numbers start at 1 without gaps; a gap, or a key# name that is not
    // a number and a point, throws FormatException rather than dropping the rows after it.
    std::vector<Row> GetNestedRowCollection(std::string_view key) const;

private:
    const std::string& Cell(std::string_view key) const;

    RowData rawData_;
};

} // namespace Kavo::CSVParsing
