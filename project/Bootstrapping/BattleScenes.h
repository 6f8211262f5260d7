// The battle's scenes: the battlefield with its camera, enemy and hero presenters and effects, the
// level HUD, the won and lost pop-ups and the skill choice pop-up, their presenters reaching the
// battle's services through the reactive assets under the assets folder.
#pragma once

#include "engine/Fwd.h"

namespace Kavo::Ringfort::Bootstrapping {

// The physics layers of the battle: projectiles touch enemies and nothing else.
inline constexpr int EnemyLayer = 8;
inline constexpr int ProjectileLayer = 9;
// The asset whose projectile templates the start-up builds its projectile factory from.
inline constexpr const char* ProjectileFactoryAssetPath = "Battle/ProjectileFactory";

// Names the battle's layers and sets their collision matrix in the running engine.
void ConfigureBattleLayers();

// Gives the projectile factory asset its templates (once per asset database): kept outside every
// scene, inactive, one per projectile skill.
void PrepareProjectileTemplates(engine::AssetDatabase& assets);

void RegisterBattleScenes(engine::SceneSystem& scenes, engine::AssetDatabase& assets);

} // namespace Kavo::Ringfort::Bootstrapping
