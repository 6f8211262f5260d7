// The two shapes of table data: one row as column name to cell, and a table or item as column name
// to the column's cells in row order. Both keep their columns in the order first seen.
#pragma once

#include "system/OrderedMap.h"

#include <string>
#include <vector>

namespace Kavo::CSVParsing {

using RowData = sys::OrderedMap<std::string, std::string>;
using ColumnData = sys::OrderedMap<std::string, std::vector<std::string>>;

} // namespace Kavo::CSVParsing
