/*
 * Splits the text into lines and the lines into cells, then pairs each cell with the header name
 * at the same position. Names are checked once, before any row is built.
 */
#include "CSVParsing/CSVParser.h"

#include "CSVParsing/CellLocation.h"
#include "CSVParsing/detail/TableErrors.h"
#include "system/Exceptions.h"
#include "system/Split.h"

namespace Kavo::CSVParsing {

std::vector<RowData> CSVParser::GetRows(std::string_view csvInput) {
    auto lines = sys::Split(csvInput, '\n');
    for (auto& line : lines) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
    }
    // The line feed that ends the last line leaves no row behind.
    if (lines.size() > 1 && lines.back().empty()) {
        lines.pop_back();
    }
    const auto header = sys::Split(lines.front(), ',');
    RowData names;
    for (const auto& name : header) {
        // Compares exact spelling, so "Id" and "id" both pass here. Names that pass are unique, so
        // the inserts into each row below cannot collide.
        if (!names.insert(name, name)) {
            detail::ThrowDuplicateKey(name);
        }
    }
    std::vector<RowData> rows;
    rows.reserve(lines.size() - 1);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        auto cells = sys::Split(lines[i], ',');
        if (cells.size() < header.size()) {
            ThrowAt(sys::IndexOutOfRangeException(
                        "Line " + std::to_string(i + 1) + " has " + std::to_string(cells.size()) +
                        " cells where the header has " + std::to_string(header.size()) + "."),
                    CellLocation{static_cast<int>(i + 1), ""});
        }
        RowData row;
        for (std::size_t j = 0; j < header.size(); ++j) {
            row.insert(header[j], std::move(cells[j]));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace Kavo::CSVParsing
