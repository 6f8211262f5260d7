/*
 * Ties the names of the battle's reactive asset classes to functions that turn an asset's JSON
 * into its default value. RegisterBattleAssetClasses sends each class through one of two helpers:
 * config classes get a reader from BattleConfigReading, service classes get one that ignores the
 * JSON and returns a null reference. The level list's reader also validates what it has read and
 * logs the problems without rejecting the asset. Nothing is kept here; all registrations go into
 * the database passed in.
 */
#include "ReactiveAssets/BattleReactiveAssets.h"

#include "Domain/Level/LevelConfigValidation.h"
#include "ReactiveAssets/BattleConfigReading.h"
#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"
#include "system/Log.h"

namespace Kavo::Ringfort::Assets {

namespace {

using Kavo::ReactiveAssets::RegisterReactiveAssetClass;

// A service slot: the start-up binds the value, so a file holds none.
template <class TAsset> void RegisterService(engine::AssetDatabase& db, const std::string& name) {
    using T = typename TAsset::ElementType;
    // Keys in a service's file are neither read nor reported here, since the reader ignores both
    // of its arguments.
    RegisterReactiveAssetClass<TAsset>(
        db, name, [](const nlohmann::json&, engine::AssetLoadContext&) { return sys::Ref<T>(); });
}

// TAsset has to be spelled out by the caller, while Read is deduced, so a plain function and a
// lambda both fit.
template <class TAsset, class Read>
void RegisterConfig(engine::AssetDatabase& db, const std::string& name, Read read) {
    RegisterReactiveAssetClass<TAsset>(db, name, read);
}

} // namespace

void RegisterBattleAssetClasses(engine::AssetDatabase& db) {
    RegisterConfig<LevelConfigCollectionReactiveAsset>(
        db, "LevelConfigCollectionReactiveAsset",
        [](const nlohmann::json& json, engine::AssetLoadContext& ctx) {
            auto levels = ReadLevelConfigCollection(json, ctx);
            // The game still starts with bad level data; what cannot be played is said once here.
            for (const auto& problem : Level::ValidateLevelConfigs(*levels)) {
                // A value of the wrong kind has already thrown inside the reader, so this loop
                // sees well-formed data. Two problems give two lines, both starting with the
                // file's name.
                sys::Log::Error(ctx.File() + ": " + problem);
            }
            return levels;
        });
    // The name string is typed by hand beside the class, and the compiler does not compare them:
    // rename both together.
    RegisterConfig<EnemyConfigReactiveAsset>(db, "EnemyConfigReactiveAsset", ReadEnemyConfig);
    RegisterConfig<HeroConfigReactiveAsset>(db, "HeroConfigReactiveAsset", ReadHeroConfig);
    RegisterConfig<AffectEnemyStatSkillConfigReactiveAsset>(db, "AffectEnemyStatSkillConfigReactiveAsset",
                                                            ReadAffectEnemyStatSkillConfig);
    RegisterConfig<HealBarrierSkillConfigReactiveAsset>(db, "HealBarrierSkillConfigReactiveAsset",
                                                        ReadHealBarrierSkillConfig);
    RegisterConfig<HeroStatProcessingSkillConfigReactiveAsset>(
        db, "HeroStatProcessingSkillConfigReactiveAsset", ReadHeroStatProcessingSkillConfig);
    RegisterConfig<ItemRewardSkillChoiceConfigReactiveAsset>(db, "ItemRewardSkillChoiceConfigReactiveAsset",
                                                             ReadItemRewardSkillConfig);
    RegisterConfig<GunnerProjectileSkillConfigReactiveAsset>(db, "GunnerProjectileSkillConfigReactiveAsset",
                                                             ReadGunnerProjectileSkillConfig);
    RegisterConfig<FlamerProjectileSkillConfigReactiveAsset>(db, "FlamerProjectileSkillConfigReactiveAsset",
                                                             ReadFlamerProjectileSkillConfig);
    RegisterConfig<ProjectileSkillConfigReactiveAsset>(db, "ProjectileSkillConfigReactiveAsset",
                                                       ReadProjectileSkillConfig);

    RegisterService<LevelControllerReactiveAsset>(db, "LevelControllerReactiveAsset");
    RegisterService<LevelWaveControllerReactiveAsset>(db, "LevelWaveControllerReactiveAsset");
    RegisterService<AttacksControllerReactiveAsset>(db, "AttacksControllerReactiveAsset");
    RegisterService<HeroSpawnControllerReactiveAsset>(db, "HeroSpawnControllerReactiveAsset");
    RegisterService<SkillChoiceControllerReactiveAsset>(db, "SkillChoiceControllerReactiveAsset");
}

} // namespace Kavo::Ringfort::Assets
