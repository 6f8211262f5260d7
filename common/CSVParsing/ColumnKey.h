// How tables compare column names and keys: without case, in invariant lower case whatever the
// current culture. Readers of a table's raw data look its columns up in this form.
#pragma once

#include <string>
#include <string_view>

namespace Kavo::CSVParsing {

std::string ColumnKey(std::string_view name);

} // namespace Kavo::CSVParsing
