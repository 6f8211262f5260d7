// The reactive asset through which the scene manager and game code reach the bound action queue.
#pragma once

#include "ActionQueue/IActionQueue.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"

namespace engine {
class AssetDatabase;
}

namespace Kavo::ActionQueues {

class ActionQueueReactiveAsset : public ReactiveAssets::ReactiveAsset<IActionQueue> {};

// Registers "ActionQueueReactiveAsset" (a file stores no value for it: the container fills it).
void RegisterActionQueueAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::ActionQueues
