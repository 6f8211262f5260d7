/*
 * Registers the time provider asset class with a loader that ignores the file's data and returns a
 * null reference, so a loaded asset starts empty.
 */
#include "TimeProvider/TimeProviderReactiveAsset.h"

#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"

namespace Kavo::TimeProviders {

void RegisterTimeProviderAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<TimeProviderReactiveAsset>(
        db, "TimeProviderReactiveAsset",
        [](const nlohmann::json&, engine::AssetLoadContext&) { return sys::Ref<ITimeProvider>(); });
}

} // namespace Kavo::TimeProviders
