// A reactive asset holding a camera, so that scenes loaded beside the one that owns it can use
// it; the active UI camera is held by the asset named UICameraAssetName.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "engine/ui/Camera.h"

namespace engine {
class AssetDatabase;
}

namespace Kavo::Cameras {

class CameraReactiveAsset : public ReactiveAssets::ReactiveAsset<engine::Camera> {
public:
    static constexpr const char* UICameraAssetName = "ActiveUICamera";
};

// Registers "CameraReactiveAsset" (a file stores no value for it: a scene publishes one).
void RegisterCamerasAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::Cameras
