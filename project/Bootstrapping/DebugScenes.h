// The testers' debug menu "s_DebugMenu": the inventory, clock and application controls. Nothing in
// the game opens it; a run started with --debug-menu opens it with the F12 key.
#pragma once

#include "engine/AssetDatabase.h"
#include "engine/SceneManager.h"

namespace Kavo::Ringfort::Bootstrapping {

void RegisterDebugScenes(engine::SceneSystem& scenes, engine::AssetDatabase& assets);
// From now on F12 opens the debug menu (once: a second press while it is open does nothing).
void EnableDebugMenuKey();

} // namespace Kavo::Ringfort::Bootstrapping
