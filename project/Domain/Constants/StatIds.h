// The ids of the battle's stats: the heroes' (per hero kind) and the enemies'.
#pragma once

#include <array>

namespace Kavo::Ringfort::Constants {

// Names the battle's stats by string id, grouped by owner, each group with an All list to loop
// over or test against. Enemy builds one pipeline for each id in Enemy::All, and its ApplyStat
// refuses ids outside that list.
struct StatIds {
    // Shared by both hero kinds, so it stands in both of their lists under the same id.
    static constexpr const char* HeroDamage = "HeroDamage";

    struct Gunner {
        static constexpr const char* SplitBulletAngle = "GunnerSplitBulletAngle";
        static constexpr const char* SplitBulletAmount = "GunnerSplitBulletAmount";
        static constexpr const char* ShredEnemyDamageMultiplier = "GunnerShredEnemyDamageMultiplier";
        static constexpr const char* MoreBulletsBulletAmount = "GunnerMoreBulletsBulletAmount";
        static constexpr const char* PowerDamageMultiplier = "GunnerPowerDamageMultiplier";
        // Keep the count equal to the number of ids: too small does not compile, too large leaves
        // null pointers at the end, which Contains would then compare as strings.
        static constexpr std::array<const char*, 6> All{HeroDamage,
                                                        SplitBulletAngle,
                                                        SplitBulletAmount,
                                                        ShredEnemyDamageMultiplier,
                                                        MoreBulletsBulletAmount,
                                                        PowerDamageMultiplier};
    };

    struct Flamer {
        static constexpr const char* FlamerExplosionRadius = "FlamerExplosionRadius";
        static constexpr std::array<const char*, 2> All{HeroDamage, FlamerExplosionRadius};
    };

    struct Enemy {
        static constexpr const char* FlamerDamageVulnerability = "EnemyFlamerDamageVulnerability";
        static constexpr const char* GunnerDamageVulnerability = "EnemyGunnerDamageVulnerability";
        // The damage of one burn step, which Enemy takes when its burn timer reaches half a
        // second, not of one Tick call.
        static constexpr const char* FlamerBurnDamagePerTick = "FlamerBurnDamagePerTick";
        static constexpr std::array<const char*, 3> All{FlamerDamageVulnerability, GunnerDamageVulnerability,
                                                        FlamerBurnDamagePerTick};
    };
};

} // namespace Kavo::Ringfort::Constants
