/*
 * Registers the tickables asset class with a loader that ignores the file's data and returns a
 * null reference, so a loaded asset starts empty.
 */
#include "Ticks/Runtime/CompositeTickableReactiveAsset.h"

#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"

namespace Kavo::Ticks {

void RegisterTicksAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<CompositeTickableReactiveAsset>(
        db, "CompositeTickableReactiveAsset",
        [](const nlohmann::json&, engine::AssetLoadContext&) { return sys::Ref<CompositeTickable>(); });
}

} // namespace Kavo::Ticks
