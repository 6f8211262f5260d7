/*
 * Looks up single cells and regroups numbered columns into rows of their own. Both lower-case the
 * requested key but not the stored names, so the row's data must already have lower-case names to
 * be found.
 */
#include "CSVParsing/Row.h"

#include "system/Exceptions.h"

#include <algorithm>
#include <map>

namespace Kavo::CSVParsing {

const std::string& Row::Cell(std::string_view key) const {
    const auto lower = detail::ToLower(key);
    const auto* cell = rawData_.find(lower);
    if (!cell) {
        detail::ThrowMissingKey(lower);
    }
    return *cell;
}

std::vector<Row> Row::GetNestedRowCollection(std::string_view key) const {
    const std::string prefix = detail::ToLower(key) + "#";
    // Number to the nested row's data, in number order.
    std::map<std::size_t, RowData> byNumber;
    for (const auto& [name, cell] : rawData_) {
        if (name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        // Only the first point counts: for key "a", the column "a#1.b#2.c" is stored in row 1 as
        // "b#2.c", which a further call on that row can unfold.
        const std::string rest = name.substr(prefix.size());
        const auto point = rest.find('.');
        const bool numbered = point != std::string::npos && point > 0 &&
                              std::all_of(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(point),
                                          [](char c) { return c >= '0' && c <= '9'; });
        // At most nine digits are let through, so the largest number, 999999999, fits the
        // `std::stoul` call below.
        if (!numbered || point > 9) {
            throw sys::FormatException("The column " + name + " is not a nested row column: " + prefix +
                                       " must be followed by a row number and a point.");
        }
        byNumber[std::stoul(rest.substr(0, point))].insert(rest.substr(point + 1), cell);
    }
    std::vector<Row> rows;
    // Numbers 1 and 3 fail at 3 with row 2 named as skipped; a row numbered 0 fails at once.
    std::size_t expected = 1;
    for (auto& [number, data] : byNumber) {
        if (number != expected) {
            throw sys::FormatException("The nested rows of " + prefix + " skip row " +
                                       std::to_string(expected) + " before row " + std::to_string(number) +
                                       ".");
        }
        rows.emplace_back(std::move(data));
        ++expected;
    }
    return rows;
}

} // namespace Kavo::CSVParsing
