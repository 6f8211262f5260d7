// Publishes a camera into its reactive asset when its object wakes up, and keeps the camera's
// object across scene loads. With destroyExisting, the object of a camera already published
// there is destroyed first.
#pragma once

#include "Cameras/CameraReactiveAsset.h"
#include "engine/Behaviour.h"

namespace Kavo::Cameras {

class SetReactiveAssetCamera : public engine::Behaviour {
public:
    SetReactiveAssetCamera() = default;
    SetReactiveAssetCamera(const SetReactiveAssetCamera& other)
        : sys::Object(other), engine::Behaviour(other), reactiveCamera(other.reactiveCamera),
          cameraToSet(other.cameraToSet), destroyExisting(other.destroyExisting) {}
    ENGINE_CLONEABLE(SetReactiveAssetCamera)
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(cameraToSet); }

    sys::Ref<CameraReactiveAsset> reactiveCamera;
    sys::Ref<engine::Camera> cameraToSet;
    bool destroyExisting = false;

protected:
    void Awake() override;
};

} // namespace Kavo::Cameras
