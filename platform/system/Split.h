// Splitting text at a separator character, keeping empty parts and trimming nothing, as the
// original runtime's String.Split does with one separator.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sys {

inline std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == separator) {
            parts.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

} // namespace sys
