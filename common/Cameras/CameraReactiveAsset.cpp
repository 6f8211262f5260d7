/*
 * Registers the camera asset class with a loader that ignores the JSON and yields a null camera as
 * the initial value.
 */
#include "Cameras/CameraReactiveAsset.h"

#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"

namespace Kavo::Cameras {

void RegisterCamerasAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<CameraReactiveAsset>(
        db, "CameraReactiveAsset",
        [](const nlohmann::json&, engine::AssetLoadContext&) { return sys::Ref<engine::Camera>(); });
}

} // namespace Kavo::Cameras
