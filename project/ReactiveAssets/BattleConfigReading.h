// Reading the battle's configs from asset files. Each config is an object whose keys are its
// field names ("PlayerHealth", "WaveConfigs", ...); a missing key keeps the field's default,
// pictures are asset paths, rewards are item bundles. A value of the wrong kind or out of range
// fails naming the file.
#pragma once

#include "Domain/Enemies/EnemyConfig.h"
#include "Domain/Heroes/HeroConfig.h"
#include "Domain/Level/LevelConfig.h"
#include "Domain/Skills/SkillConfig.h"
#include "engine/AssetDatabase.h"

#include <nlohmann/json_fwd.hpp>

namespace Kavo::Ringfort::Assets {

sys::Ref<Level::LevelConfigCollection> ReadLevelConfigCollection(const nlohmann::json& json,
                                                                 engine::AssetLoadContext& ctx);
sys::Ref<Enemies::EnemyConfig> ReadEnemyConfig(const nlohmann::json& json, engine::AssetLoadContext& ctx);
sys::Ref<Heroes::HeroConfig> ReadHeroConfig(const nlohmann::json& json, engine::AssetLoadContext& ctx);
// The skill kinds, each with the base fields of SkillConfig.
sys::Ref<Skills::ItemRewardSkillConfig> ReadItemRewardSkillConfig(const nlohmann::json& json,
                                                                  engine::AssetLoadContext& ctx);
sys::Ref<Skills::HeroStatProcessingSkillConfig>
ReadHeroStatProcessingSkillConfig(const nlohmann::json& json, engine::AssetLoadContext& ctx);
sys::Ref<Skills::AffectEnemyStatSkillConfig> ReadAffectEnemyStatSkillConfig(const nlohmann::json& json,
                                                                            engine::AssetLoadContext& ctx);
sys::Ref<Skills::HealBarrierSkillConfig> ReadHealBarrierSkillConfig(const nlohmann::json& json,
                                                                    engine::AssetLoadContext& ctx);
sys::Ref<Skills::GunnerProjectileSkillConfig> ReadGunnerProjectileSkillConfig(const nlohmann::json& json,
                                                                              engine::AssetLoadContext& ctx);
sys::Ref<Skills::FlamerProjectileSkillConfig> ReadFlamerProjectileSkillConfig(const nlohmann::json& json,
                                                                              engine::AssetLoadContext& ctx);
sys::Ref<Skills::ProjectileSkillConfig> ReadProjectileSkillConfig(const nlohmann::json& json,
                                                                  engine::AssetLoadContext& ctx);

} // namespace Kavo::Ringfort::Assets
