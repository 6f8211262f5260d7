// The reactive asset through which components reach the bound action sequence manager.
#pragma once

#include "ActionSequences/IActionSequenceManager.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"

namespace engine {
class AssetDatabase;
}

namespace Kavo::ActionSequences {

class ActionSequenceManagerReactiveAsset : public ReactiveAssets::ReactiveAsset<IActionSequenceManager> {};

// Registers "ActionSequenceManagerReactiveAsset" (a file stores no value for it: the container fills it).
void RegisterActionSequencesAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::ActionSequences
