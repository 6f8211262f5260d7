// Who dealt a hit: taps, the heroes' projectiles, burn. An enemy's hit on the player carries the
// enemy config's id, a projectile's the id of its skill config.
#pragma once

#include <array>

namespace Kavo::Ringfort::Constants {

struct AttackSourceIds {
    static constexpr const char* TapDamage = "TapDamage";
    static constexpr const char* FlamerBurn = "FlamerBurn";

    struct Gunner {
        static constexpr const char* Projectile = "GunnerProjectileSkill";
        static constexpr std::array<const char*, 1> All{Projectile};
    };

    struct Flamer {
        static constexpr const char* Projectile = "FlamerProjectileSkill";
        static constexpr std::array<const char*, 1> All{Projectile};
    };
};

} // namespace Kavo::Ringfort::Constants
