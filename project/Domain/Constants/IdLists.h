// Membership in the fixed id lists.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace Kavo::Ringfort::Constants {

template <std::size_t N> bool Contains(const std::array<const char*, N>& ids, std::string_view id) {
    for (const char* each : ids) {
        if (id == each) {
            return true;
        }
    }
    return false;
}

} // namespace Kavo::Ringfort::Constants
