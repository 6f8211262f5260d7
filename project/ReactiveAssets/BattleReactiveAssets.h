// The reactive assets through which the battle's presenters and the start-up reach its services
// and configs. The service assets store no value: the start-up binds it. The config assets hold
// their config as their default value.
#pragma once

#include "Domain/Attacks/IAttacksController.h"
#include "Domain/Enemies/EnemyConfig.h"
#include "Domain/Heroes/HeroConfig.h"
#include "Domain/Heroes/IHeroSpawnController.h"
#include "Domain/Level/ILevelController.h"
#include "Domain/Level/ILevelWaveController.h"
#include "Domain/SkillChoice/ISkillChoiceController.h"
#include "Domain/Skills/SkillConfig.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"

namespace engine {
class AssetDatabase;
}

namespace Kavo::Ringfort::Assets {

template <class T> using ReactiveAsset = Kavo::ReactiveAssets::ReactiveAsset<T>;

class LevelConfigCollectionReactiveAsset final : public ReactiveAsset<Level::LevelConfigCollection> {};
class LevelControllerReactiveAsset final : public ReactiveAsset<Level::ILevelController> {};
class LevelWaveControllerReactiveAsset final : public ReactiveAsset<Level::ILevelWaveController> {};
class AttacksControllerReactiveAsset final : public ReactiveAsset<Attacks::IAttacksController> {};
class HeroConfigReactiveAsset final : public ReactiveAsset<Heroes::HeroConfig> {};
class HeroSpawnControllerReactiveAsset final : public ReactiveAsset<Heroes::IHeroSpawnController> {};
class EnemyConfigReactiveAsset final : public ReactiveAsset<Enemies::EnemyConfig> {};
class SkillChoiceControllerReactiveAsset final : public ReactiveAsset<SkillChoice::ISkillChoiceController> {};
class AffectEnemyStatSkillConfigReactiveAsset final
    : public ReactiveAsset<Skills::AffectEnemyStatSkillConfig> {};
class HealBarrierSkillConfigReactiveAsset final : public ReactiveAsset<Skills::HealBarrierSkillConfig> {};
class HeroStatProcessingSkillConfigReactiveAsset final
    : public ReactiveAsset<Skills::HeroStatProcessingSkillConfig> {};
class ItemRewardSkillChoiceConfigReactiveAsset final : public ReactiveAsset<Skills::ItemRewardSkillConfig> {};
class GunnerProjectileSkillConfigReactiveAsset final
    : public ReactiveAsset<Skills::GunnerProjectileSkillConfig> {};
class FlamerProjectileSkillConfigReactiveAsset final
    : public ReactiveAsset<Skills::FlamerProjectileSkillConfig> {};
class ProjectileSkillConfigReactiveAsset final : public ReactiveAsset<Skills::ProjectileSkillConfig> {};

// Registers the classes above under their own names. A malformed config fails naming its file;
// a level list with unplayable levels or waves loads, with one error logged for each.
void RegisterBattleAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::Ringfort::Assets
