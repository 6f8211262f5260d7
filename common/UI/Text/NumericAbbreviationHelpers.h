// Counter text that abbreviates from 10000 upwards: 9999, 10k, 12.3k, 1234.6k.
#pragma once

#include <cstdint>
#include <string>

namespace Kavo::UI {

class NumericAbbreviationHelpers {
public:
    static std::string AbbreviateTo10k(std::int32_t amount);
};

} // namespace Kavo::UI
