// The errors and key handling shared by the table types.
#pragma once

#include <string>
#include <string_view>

namespace Kavo::CSVParsing::detail {

// Column names and keys compare without case; invariant lower case, whatever the current culture.
std::string ToLower(std::string_view text);

[[noreturn]] void ThrowDuplicateKey(const std::string& key);
[[noreturn]] void ThrowMissingKey(const std::string& key);

} // namespace Kavo::CSVParsing::detail
