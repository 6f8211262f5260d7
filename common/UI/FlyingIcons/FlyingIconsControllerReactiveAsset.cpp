/*
 * Registers the asset class with a loader that ignores the file's data and yields a null
 * controller, so users must check for null until one is bound.
 */
#include "UI/FlyingIcons/FlyingIconsControllerReactiveAsset.h"

#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"

namespace Kavo::FlyingIcons {

void RegisterFlyingIconsAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<FlyingIconsControllerReactiveAsset>(
        db, "FlyingIconsControllerReactiveAsset",
        [](const nlohmann::json&, engine::AssetLoadContext&) { return sys::Ref<IFlyingIconsController>(); });
}

} // namespace Kavo::FlyingIcons
