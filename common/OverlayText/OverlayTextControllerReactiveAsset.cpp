/*
 * Registers the asset class with a reader that ignores the JSON and yields a null controller, so
 * loading the asset never creates a service.
 */
#include "OverlayText/OverlayTextControllerReactiveAsset.h"

#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"

namespace Kavo::OverlayText {

void RegisterOverlayTextAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<OverlayTextControllerReactiveAsset>(
        db, "OverlayTextControllerReactiveAsset",
        [](const nlohmann::json&, engine::AssetLoadContext&) { return sys::Ref<IOverlayTextController>(); });
}

} // namespace Kavo::OverlayText
