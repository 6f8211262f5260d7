// The reactive asset through which domain objects and components reach the container's composite
// of tickables.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "Ticks/Runtime/CompositeTickable.h"

namespace engine {
class AssetDatabase;
}

namespace Kavo::Ticks {

class CompositeTickableReactiveAsset : public ReactiveAssets::ReactiveAsset<CompositeTickable> {};

// Registers "CompositeTickableReactiveAsset" (a file stores no value for it: the container fills it).
void RegisterTicksAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::Ticks
