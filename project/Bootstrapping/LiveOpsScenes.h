// The builders of the live-operation screens: the battle pass page and its premium offer pop-up.
// Nothing in the run loads them; a game that installs the features opens them by name.
#pragma once

#include "engine/AssetDatabase.h"
#include "engine/SceneManager.h"

namespace Kavo::Ringfort::Bootstrapping {

// The battle pass model the screens follow; the install step that binds a pass fills it.
inline constexpr const char* BattlePassControllerAssetPath = "BattlePass/SeasonPassController";
inline constexpr const char* BattlePassCelebrateEffectAssetPath = "Services/CelebrateScreenEffect";

void RegisterLiveOpsScenes(engine::SceneSystem& scenes, engine::AssetDatabase& assets);

} // namespace Kavo::Ringfort::Bootstrapping
