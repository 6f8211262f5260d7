// Publishes a camera into its reactive asset when its object wakes up, and keeps the camera's
// object across scene loads. With destroyExisting, the object of a camera already published
// there is destroyed first.
#pragma once

#include "Cameras/CameraReactiveAsset.h"
#include "engine/Behaviour.h"

namespace Kavo::Cameras {

// The designer-set fields of SetReactiveAssetCamera, copied whole with its object.
struct SetReactiveAssetCameraSettings {
    sys::Ref<CameraReactiveAsset> reactiveCamera;
    sys::Ref<engine::Camera> cameraToSet;
    bool destroyExisting = false;
    bool operator==(const SetReactiveAssetCameraSettings&) const = default;
};

class SetReactiveAssetCamera : public engine::Behaviour, public SetReactiveAssetCameraSettings {
public:
    SetReactiveAssetCamera() = default;
    SetReactiveAssetCamera(const SetReactiveAssetCamera& other)
        : sys::Object(other), engine::Behaviour(other), SetReactiveAssetCameraSettings(other) {}
    ENGINE_CLONEABLE(SetReactiveAssetCamera)
    const SetReactiveAssetCameraSettings& Settings() const { return *this; }
    void SetSettings(const SetReactiveAssetCameraSettings& settings) {
        static_cast<SetReactiveAssetCameraSettings&>(*this) = settings;
    }
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(cameraToSet); }

protected:
    void Awake() override;
};

} // namespace Kavo::Cameras
