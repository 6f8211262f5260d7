// The ids of the game's own inventory items.
#pragma once

namespace Kavo::Ringfort::Constants {

struct ItemIds {
    // The experience all heroes share; it is cleared at each level start.
    static constexpr const char* HeroExperience = "hero-experience";
};

} // namespace Kavo::Ringfort::Constants
