// The builders of the live-operation screens: the battle pass page and its premium offer pop-up, the
// lucky draw screen and its probabilities pop-up, and the two features' buttons on the top bar.
// Nothing in the run loads them; a game that installs the features opens them by name.
#pragma once

#include "engine/Fwd.h"
#include "system/Object.h"

namespace Kavo::Ringfort::Bootstrapping {

// The battle pass model the screens follow; the install step that binds a pass fills it.
inline constexpr const char* BattlePassControllerAssetPath = "BattlePass/SeasonPassController";
inline constexpr const char* LuckyDrawControllerAssetPath = "LuckyDraw/LuckyDrawController";
inline constexpr const char* BattlePassCelebrateEffectAssetPath = "Services/CelebrateScreenEffect";

// The lucky draw's way in, on the top bar: hidden unless a draw is installed and running.
void BuildOpenLuckyDrawButton(engine::AssetDatabase& assets, const sys::Ref<engine::GameObject>& parent);
// The battle pass's way in, beside it: hidden unless a pass is installed and running; a badge shows
// while a reward waits.
void BuildOpenBattlePassButton(engine::AssetDatabase& assets, const sys::Ref<engine::GameObject>& parent);

void RegisterLiveOpsScenes(engine::SceneSystem& scenes, engine::AssetDatabase& assets);

} // namespace Kavo::Ringfort::Bootstrapping
