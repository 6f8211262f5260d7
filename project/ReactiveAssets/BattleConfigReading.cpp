/*
 * Builds the battle configs for levels, enemies, heroes and skills from parsed JSON. Each public
 * reader wraps its object in Fields, which looks keys up, checks type and range and reports a bad
 * value under the name of the object it sits in. Nested objects get a Fields of their own with a
 * longer name, while the skill readers share helpers for their common fields and levels. A key
 * that is absent or null takes a fallback, so only the checks made after reading can make a field
 * required. A failure ends the whole read, and no partly filled config is returned.
 */
#include "ReactiveAssets/BattleConfigReading.h"

#include "Inventory/Runtime/InventoryAssetLoading.h"
#include "engine/AssetLoading.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace Kavo::Ringfort::Assets {

namespace {

// The fields of one JSON object, read with the file's errors.
class Fields {
public:
    // `what` names the object in every later message. The JSON and the context are held by
    // reference, so both must outlive this reader; the name is its own copy.
    Fields(const nlohmann::json& json, engine::AssetLoadContext& ctx, std::string what)
        : json_(json), ctx_(ctx), what_(std::move(what)) {
        if (!json_.is_object()) {
            ctx_.Fail(what_ + " must be an object, not " + json_.dump());
        }
    }

    // Gives null both for a missing key and for an explicit JSON null, so the getters treat the
    // two alike. The pointer leads into the JSON itself.
    const nlohmann::json* Find(const char* key) const {
        auto it = json_.find(key);
        return it == json_.end() || it->is_null() ? nullptr : &*it;
    }

    // Takes only numbers written as integers: 5 passes, while 5.0 and "5" fail even though their
    // value would fit. The fallback is for an absent key, never for a wrong value.
    std::int32_t Int(const char* key, std::int32_t fallback = 0) const {
        const auto* value = Find(key);
        if (!value) {
            return fallback;
        }
        if (value->is_number_integer()) {
            // The parser stores whole numbers without a minus sign as unsigned. One above the
            // signed 64-bit maximum is held down to that maximum first: 18446744073709551615 would
            // otherwise turn into -1 and pass the range check below.
            const auto wide = value->is_number_unsigned()
                                  ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                        value->get<std::uint64_t>(), static_cast<std::uint64_t>(INT64_MAX)))
                                  : value->get<std::int64_t>();
            if (wide >= std::numeric_limits<std::int32_t>::min() &&
                wide <= std::numeric_limits<std::int32_t>::max()) {
                return static_cast<std::int32_t>(wide);
            }
        }
        Fail(key, "a whole number within the 32-bit range", *value);
    }

    // Whole numbers are accepted too, so 2 reads as 2.0.
    float Float(const char* key, float fallback = 0.0f) const {
        const auto* value = Find(key);
        return value ? FloatOf(key, *value) : fallback;
    }

    bool Bool(const char* key, bool fallback = false) const {
        const auto* value = Find(key);
        if (!value) {
            return fallback;
        }
        if (!value->is_boolean()) {
            Fail(key, "true or false", *value);
        }
        return value->get<bool>();
    }

    std::string String(const char* key) const {
        const auto* value = Find(key);
        if (!value) {
            return {};
        }
        if (!value->is_string()) {
            Fail(key, "a text", *value);
        }
        return value->get<std::string>();
    }

    std::vector<std::string> Strings(const char* key) const {
        std::vector<std::string> out;
        // An absent key gives an empty list. One entry of another type fails the whole list, and
        // the message shows that entry, not the list.
        for (const auto& each : Array(key)) {
            if (!each.is_string()) {
                Fail(key, "a list of texts", each);
            }
            out.push_back(each.get<std::string>());
        }
        return out;
    }

    // A two-float range written as [min, max].
    void Range(const char* key, float (&range)[2]) const {
        // An absent key leaves the caller's two values as they were, so the defaults of the config
        // struct stay in force.
        const auto* value = Find(key);
        if (!value) {
            return;
        }
        if (!value->is_array() || value->size() != 2) {
            Fail(key, "a pair [min, max]", *value);
        }
        range[0] = FloatOf(key, (*value)[0]);
        range[1] = FloatOf(key, (*value)[1]);
    }

    const nlohmann::json& Array(const char* key) const {
        // Static because the method returns a reference: the empty list for an absent key must
        // still exist while the caller loops over it.
        static const nlohmann::json empty = nlohmann::json::array();
        const auto* value = Find(key);
        if (!value) {
            return empty;
        }
        if (!value->is_array()) {
            Fail(key, "a list", *value);
        }
        return *value;
    }

    // An absent key gives a null sprite without an error; a present one is resolved by the load
    // context.
    sys::Ref<engine::Sprite> Sprite(const char* key) const {
        const auto* value = Find(key);
        return value ? ctx_.Reference<engine::Sprite>(*value) : nullptr;
    }

    Inventory::SerializableInventoryItemCollection Items(const char* key) const {
        const auto* value = Find(key);
        return value ? Inventory::ReadSerializableInventoryItemCollection(*value, ctx_)
                     : Inventory::SerializableInventoryItemCollection{};
    }

    // `count` is the number of allowed values, which must run from 0 without gaps: with 3, the
    // values 0, 1 and 2 pass and 3 fails. An absent key reads as 0, the first value.
    template <class E> E Enum(const char* key, std::int32_t count) const {
        const auto raw = Int(key, 0);
        if (raw < 0 || raw >= count) {
            // Find cannot give null here: an absent key reads as 0, which is in range for any
            // count above 0.
            Fail(key, "one of 0 to " + std::to_string(count - 1), *Find(key));
        }
        return static_cast<E>(raw);
    }

    engine::AssetLoadContext& Context() const { return ctx_; }
    const std::string& What() const { return what_; }

private:
    float FloatOf(const char* key, const nlohmann::json& value) const {
        if (value.is_number()) {
            // Checked as a double before narrowing: 1e39 is a valid double but beyond the float
            // maximum of about 3.4e38, so it is refused instead of becoming infinite.
            const double wide = value.get<double>();
            if (std::isfinite(wide) && std::fabs(wide) <= std::numeric_limits<float>::max()) {
                return static_cast<float>(wide);
            }
        }
        Fail(key, "a number within the float range", value);
    }

    // Never returns, which lets the getters end in this call without a return value. It relies on
    // the context's own Fail not returning either.
    [[noreturn]] void Fail(const char* key, const std::string& expected, const nlohmann::json& value) const {
        ctx_.Fail(what_ + ": \"" + key + "\" must be " + expected + ", not " + value.dump());
    }

    const nlohmann::json& json_;
    engine::AssetLoadContext& ctx_;
    std::string what_;
};

// Fields that all skill configs share. None is required here: absent texts are empty, the icon
// null and the weight 0.
void ReadSkillBase(const Fields& f, Skills::SkillConfig& config) {
    config.Id = f.String("Id");
    config.DisplayName = f.String("DisplayName");
    config.Description = f.String("Description");
    config.Icon = f.Sprite("Icon");
    config.Weight = f.Int("Weight");
}

// Common part of the projectile skills. It includes the base fields, so callers must not read
// those again, and it holds the rate check for all of them.
void ReadProjectileFields(const Fields& f, Skills::ProjectileSkillConfig& config) {
    ReadSkillBase(f, config);
    config.AttacksPerSecond = f.Float("AttacksPerSecond");
    config.ProjectileMovementSpeed = f.Float("ProjectileMovementSpeed");
    config.ProjectileDamage = f.Float("ProjectileDamage");
    config.MaxTravelDistance = f.Float("MaxTravelDistance");
    // 0 never fires; a negative or NaN rate is a designer's mistake.
    if (!(config.AttacksPerSecond >= 0.0f)) {
        f.Context().Fail(f.What() + ": \"AttacksPerSecond\" must be 0 or more");
    }
}

template <class Level, class ReadStat>
std::vector<Level> ReadLevels(const Fields& f, const char* what, ReadStat readStat) {
    // Reads the levels of a skill whose level type has a Weight and a list of StatConfigs. What a
    // single stat holds differs by skill, so `readStat` turns each stat's Fields into the right
    // struct.
    std::vector<Level> levels;
    for (const auto& entry : f.Array("LevelConfigs")) {
        // The levels read so far give the index, so the second entry of the hero stat skill is
        // reported as "the hero stat skill level 1".
        Fields level(entry, f.Context(), std::string(what) + " level " + std::to_string(levels.size()));
        Level read;
        read.Weight = level.Int("Weight");
        for (const auto& stat : level.Array("StatConfigs")) {
            // The Fields lives only for this call, so `readStat` must return values and keep no
            // reference to it.
            read.StatConfigs.push_back(readStat(Fields(stat, f.Context(), level.What() + " stat")));
        }
        levels.push_back(std::move(read));
    }
    return levels;
}

} // namespace

// Goes down from levels to waves to enemies. Each level and wave is added to its list only after
// it is complete, so the list's size is the index of the one being read, counted from 0.
sys::Ref<Level::LevelConfigCollection> ReadLevelConfigCollection(const nlohmann::json& json,
                                                                 engine::AssetLoadContext& ctx) {
    Fields f(json, ctx, "the level list");
    auto collection = sys::MakeRef<Level::LevelConfigCollection>();
    for (const auto& levelJson : f.Array("LevelConfigs")) {
        Fields lf(levelJson, ctx, "level " + std::to_string(collection->LevelConfigs.size()));
        auto level = sys::MakeRef<Level::LevelConfig>();
        level->PlayerHealth = lf.Int("PlayerHealth");
        level->PlayerTapDamage = lf.Float("PlayerTapDamage");
        level->GeneralSkillChoiceIds = lf.Strings("GeneralSkillChoiceIds");
        for (const auto& waveJson : lf.Array("WaveConfigs")) {
            // Names build on the parent's: an enemy in the third wave of the first level is
            // reported as "level 0, wave 2 enemy".
            Fields wf(waveJson, ctx, lf.What() + ", wave " + std::to_string(level->WaveConfigs.size()));
            Level::WaveConfig wave;
            wave.TotalSpawnWorth = wf.Int("TotalSpawnWorth");
            wf.Range("DelayBetweenSpawnsSecondRange", wave.DelayBetweenSpawnsSecondRange);
            // Falls back to 1 instead of the usual 0, so a wave that leaves it out multiplies
            // health by 1.
            wave.EnemyMaxHealthMultiplier = wf.Float("EnemyMaxHealthMultiplier", 1.0f);
            for (const auto& enemyJson : wf.Array("SpawnableEnemies")) {
                Fields ef(enemyJson, ctx, wf.What() + " enemy");
                Level::SpawnableEnemyConfig enemy;
                enemy.Id = ef.String("Id");
                enemy.Weight = ef.Int("Weight");
                enemy.Worth = ef.Int("Worth");
                ef.Range("XPositionSpawnRange", enemy.XPositionSpawnRange);
                ef.Range("YPositionSpawnRange", enemy.YPositionSpawnRange);
                wave.SpawnableEnemies.push_back(std::move(enemy));
            }
            level->WaveConfigs.push_back(std::move(wave));
        }
        collection->LevelConfigs.push_back(std::move(level));
    }
    return collection;
}

// The id is read first because the checks at the end name the enemy by it.
sys::Ref<Enemies::EnemyConfig> ReadEnemyConfig(const nlohmann::json& json, engine::AssetLoadContext& ctx) {
    Fields f(json, ctx, "the enemy config");
    auto config = sys::MakeRef<Enemies::EnemyConfig>();
    config->Id = f.String("Id");
    config->Health = f.Int("Health");
    config->MovementSpeed = f.Float("MovementSpeed");
    config->Damage = f.Float("Damage");
    config->AttackRange = f.Float("AttackRange");
    config->AttacksPerSecond = f.Float("AttacksPerSecond");
    config->EnemySprite = f.Sprite("EnemySprite");
    config->KillReward = f.Items("KillReward");
    // This makes the key required in effect: an absent "Health" reads as 0 and fails here.
    if (config->Health <= 0) {
        ctx.Fail("the enemy config " + config->Id + ": \"Health\" must be above 0");
    }
    // Unlike health, the rate may be left out, as 0 is allowed.
    if (!(config->AttacksPerSecond >= 0.0f)) {
        ctx.Fail("the enemy config " + config->Id + ": \"AttacksPerSecond\" must be 0 or more");
    }
    return config;
}

sys::Ref<Heroes::HeroConfig> ReadHeroConfig(const nlohmann::json& json, engine::AssetLoadContext& ctx) {
    Fields f(json, ctx, "the hero config");
    auto config = sys::MakeRef<Heroes::HeroConfig>();
    config->Id = f.String("Id");
    config->DisplayName = f.String("DisplayName");
    config->BackSprite = f.Sprite("BackSprite");
    config->WeaponSprite = f.Sprite("WeaponSprite");
    config->UIIcon = f.Sprite("UIIcon");
    // The skill ids are taken as plain texts; they are not looked up here, so an unknown id passes
    // this reader.
    config->DefaultEnabledSkillIds = f.Strings("DefaultEnabledSkillIds");
    config->LevelUpSkillIds = f.Strings("LevelUpSkillIds");
    for (const auto& entry : f.Array("LevelConfigs")) {
        Fields level(entry, ctx, "the hero config " + config->Id + " level");
        // The order in the file is kept, and an absent "ExpRequired" gives 0.
        config->LevelConfigs.push_back({level.Float("ExpRequired")});
    }
    return config;
}

sys::Ref<Skills::ItemRewardSkillConfig> ReadItemRewardSkillConfig(const nlohmann::json& json,
                                                                  engine::AssetLoadContext& ctx) {
    Fields f(json, ctx, "the item reward skill");
    auto config = sys::MakeRef<Skills::ItemRewardSkillConfig>();
    ReadSkillBase(f, *config);
    // An absent "Reward" gives an empty item collection, not an error.
    config->Reward = f.Items("Reward");
    return config;
}

sys::Ref<Skills::HeroStatProcessingSkillConfig>
ReadHeroStatProcessingSkillConfig(const nlohmann::json& json, engine::AssetLoadContext& ctx) {
    using Config = Skills::HeroStatProcessingSkillConfig;
    Fields f(json, ctx, "the hero stat skill");
    auto config = sys::MakeRef<Config>();
    ReadSkillBase(f, *config);
    config->LevelConfigs = ReadLevels<Config::LevelConfig>(f, "the hero stat skill", [](const Fields& s) {
        // The braces fill StatConfig by position, so this order must match the order of its
        // members. The 3 is the number of values each enum accepts.
        return Config::StatConfig{s.String("StatId"), s.Float("Value"),
                                  s.Enum<Skills::TargetMode>("Target", 3),
                                  s.Enum<Skills::ValueMode>("Mode", 3)};
    });
    return config;
}

sys::Ref<Skills::AffectEnemyStatSkillConfig> ReadAffectEnemyStatSkillConfig(const nlohmann::json& json,
                                                                            engine::AssetLoadContext& ctx) {
    using Config = Skills::AffectEnemyStatSkillConfig;
    Fields f(json, ctx, "the enemy stat skill");
    auto config = sys::MakeRef<Config>();
    ReadSkillBase(f, *config);
    config->DamageSourceIdToTrigger = f.String("DamageSourceIdToTrigger");
    config->LevelConfigs = ReadLevels<Config::LevelConfig>(f, "the enemy stat skill", [](const Fields& s) {
        // This StatConfig has its own layout with a duration and a stacking flag; both may be
        // absent and then read as 0 and false.
        return Config::StatConfig{s.String("StatId"), s.Float("Value"), s.Float("DurationSeconds"),
                                  s.Bool("CanStack"), s.Enum<Skills::ValueMode>("Mode", 3)};
    });
    return config;
}

sys::Ref<Skills::HealBarrierSkillConfig> ReadHealBarrierSkillConfig(const nlohmann::json& json,
                                                                    engine::AssetLoadContext& ctx) {
    Fields f(json, ctx, "the heal barrier skill");
    auto config = sys::MakeRef<Skills::HealBarrierSkillConfig>();
    ReadSkillBase(f, *config);
    // Both percentages are stored as written, without scaling: 25 stays 25 and 0.25 stays 0.25.
    config->HealAmountAsPercentageOfMaxHealth = f.Float("HealAmountAsPercentageOfMaxHealth");
    config->HealthPercentageToBeAvailable = f.Float("HealthPercentageToBeAvailable");
    return config;
}

sys::Ref<Skills::GunnerProjectileSkillConfig> ReadGunnerProjectileSkillConfig(const nlohmann::json& json,
                                                                              engine::AssetLoadContext& ctx) {
    Fields f(json, ctx, "the gunner projectile skill");
    auto config = sys::MakeRef<Skills::GunnerProjectileSkillConfig>();
    ReadProjectileFields(f, *config);
    return config;
}

sys::Ref<Skills::FlamerProjectileSkillConfig> ReadFlamerProjectileSkillConfig(const nlohmann::json& json,
                                                                              engine::AssetLoadContext& ctx) {
    Fields f(json, ctx, "the flamer projectile skill");
    auto config = sys::MakeRef<Skills::FlamerProjectileSkillConfig>();
    ReadProjectileFields(f, *config);
    // The one field added to the common projectile fields; absent, it is 0.
    config->ExplosionDamage = f.Float("ExplosionDamage");
    return config;
}

sys::Ref<Skills::ProjectileSkillConfig> ReadProjectileSkillConfig(const nlohmann::json& json,
                                                                  engine::AssetLoadContext& ctx) {
    Fields f(json, ctx, "the projectile skill");
    auto config = sys::MakeRef<Skills::ProjectileSkillConfig>();
    ReadProjectileFields(f, *config);
    return config;
}

} // namespace Kavo::Ringfort::Assets
