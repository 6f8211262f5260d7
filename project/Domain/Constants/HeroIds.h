// The hero kinds; a hero exists as an inventory item of its id.
#pragma once

#include <array>
#include <string_view>

namespace Kavo::Ringfort::Constants {

struct HeroIds {
    static constexpr const char* Gunner = "gunner";
    static constexpr const char* Flamer = "flamer";
    static constexpr std::array<const char*, 2> All{Gunner, Flamer};

    static bool IsHeroId(std::string_view id) { return id == Gunner || id == Flamer; }
};

} // namespace Kavo::Ringfort::Constants
