// What a skill choice can grant: the base definition and its six kinds. Levelable kinds hold one
// entry per level; entry 0 is never a level.
#pragma once

#include "Inventory/Runtime/Items/StackableInventoryItems/SerializableInventoryItemCollection.h"
#include "engine/Asset.h"
#include "system/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Kavo::Ringfort::Skills {

enum class TargetMode : std::int32_t { None = 0, Self = 1, All = 2 };
enum class ValueMode : std::int32_t { None = 0, Additive = 1, Multiplicative = 2 };

// The enumerations' names, for error texts ("Self", "Multiplicative", or the number).
std::string NameOf(TargetMode mode);
std::string NameOf(ValueMode mode);

class SkillConfig : public virtual sys::Object {
public:
    std::string Id;
    std::string DisplayName;
    std::string Description;
    sys::Ref<engine::Sprite> Icon;
    std::int32_t Weight = 0;
};

class ILevelableSkillConfig : public virtual sys::Object {
public:
    // The count of level entries - 1.
    virtual std::int32_t MaxLevel() const = 0;
    // The weight of the level entry at that index; out of range fails with the list's index error.
    virtual std::int32_t GetWeight(std::int32_t level) const = 0;
};

class ItemRewardSkillConfig final : public SkillConfig {
public:
    Inventory::SerializableInventoryItemCollection Reward;
};

class HeroStatProcessingSkillConfig final : public SkillConfig, public ILevelableSkillConfig {
public:
    struct StatConfig {
        std::string StatId;
        float Value = 0.0f;
        TargetMode Target = TargetMode::None;
        ValueMode Mode = ValueMode::None;
    };
    struct LevelConfig {
        std::int32_t Weight = 0;
        std::vector<StatConfig> StatConfigs;
    };

    std::vector<LevelConfig> LevelConfigs;

    std::int32_t MaxLevel() const override { return static_cast<std::int32_t>(LevelConfigs.size()) - 1; }
    std::int32_t GetWeight(std::int32_t level) const override;
    const LevelConfig& Level(std::int32_t level) const;
};

class AffectEnemyStatSkillConfig final : public SkillConfig, public ILevelableSkillConfig {
public:
    struct StatConfig {
        std::string StatId;
        float Value = 0.0f;
        float DurationSeconds = 0.0f;
        bool CanStack = false;
        ValueMode Mode = ValueMode::None;
    };
    struct LevelConfig {
        std::int32_t Weight = 0;
        std::vector<StatConfig> StatConfigs;
    };

    std::string DamageSourceIdToTrigger;
    std::vector<LevelConfig> LevelConfigs;

    std::int32_t MaxLevel() const override { return static_cast<std::int32_t>(LevelConfigs.size()) - 1; }
    std::int32_t GetWeight(std::int32_t level) const override;
    const LevelConfig& Level(std::int32_t level) const;
};

class HealBarrierSkillConfig final : public SkillConfig {
public:
    // Fractions: 0.3 heals 30 % of the maximum.
    float HealAmountAsPercentageOfMaxHealth = 0.0f;
    float HealthPercentageToBeAvailable = 0.0f;
};

class ProjectileSkillConfig : public SkillConfig {
public:
    float AttacksPerSecond = 0.0f;
    float ProjectileMovementSpeed = 0.0f;
    float ProjectileDamage = 0.0f;
    float MaxTravelDistance = 0.0f;

    float AttackIntervalSeconds() const { return 1.0f / AttacksPerSecond; }
};

class GunnerProjectileSkillConfig final : public ProjectileSkillConfig {};

class FlamerProjectileSkillConfig final : public ProjectileSkillConfig {
public:
    float ExplosionDamage = 0.0f;
};

} // namespace Kavo::Ringfort::Skills
