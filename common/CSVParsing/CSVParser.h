// Reads CSV text into rows. Lines end at a line feed (a carriage return before it is dropped, so
// files saved with either ending read alike); the first line is the header; cells are separated
// by every comma, without quoting, and keep their spaces. An empty last line is ignored.
#pragma once

#include "CSVParsing/CSVData.h"

#include <string_view>
#include <vector>

namespace Kavo::CSVParsing {

class CSVParser {
public:
    // One row per line after the header. A line with more cells than the header keeps the first
    // ones; one with fewer throws IndexOutOfRangeException naming the line; two equal header names
    // throw ArgumentException.
    static std::vector<RowData> GetRows(std::string_view csvInput);
};

} // namespace Kavo::CSVParsing
