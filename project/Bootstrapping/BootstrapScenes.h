// The start-up's scenes: "s_Start" (loads the bootstrap scene), "s_Bootstrap" (the bootstrap
// initializer over the game's runner) and the game's loading scene, "s_Loading": a full-screen
// canvas with the title, a paced loading bar and the retry messages, faded out when the runner is
// done.
#pragma once

#include "Bootstrapping/AssetClasses.h"
#include "Bootstrapping/ProjectBootstrapRunner.h"
#include "engine/Fwd.h"

#include <string>

namespace Kavo::Ringfort::Bootstrapping {

inline constexpr const char* StartSceneName = "s_Start";
inline constexpr const char* BootstrapSceneName = "s_Bootstrap";
inline constexpr const char* LoadingSceneName = "s_Loading";
// The runner's asset file, under the assets folder.
inline constexpr const char* RunnerAssetPath = "Bootstrapping/ProjectBootstrapRunner";

// Registers the three scenes over `runner`.
void RegisterBootstrapScenes(engine::SceneSystem& scenes, const sys::Ref<ProjectBootstrapRunner>& runner);

} // namespace Kavo::Ringfort::Bootstrapping
