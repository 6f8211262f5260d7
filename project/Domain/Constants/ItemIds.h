// The ids of the game's own inventory items.
#pragma once

namespace Kavo::Ringfort::Constants {

struct ItemIds {
    // The experience all heroes share; it is cleared at each level start.
    static constexpr const char* HeroExperience = "hero-experience";
    // The currencies: coins (big numbers), gems and match tokens (whole numbers).
    static constexpr const char* SoftCurrency = "soft-currency";
    static constexpr const char* HardCurrency = "hard-currency";
    static constexpr const char* MatchCurrency = "match-currency";
};

} // namespace Kavo::Ringfort::Constants
