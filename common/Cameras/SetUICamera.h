// Gives a canvas the UI camera held by a reactive asset, following the asset from start until
// the component is destroyed. With deleteExistingCamera, the canvas's previous camera's object
// is destroyed when a different camera replaces it.
#pragma once

#include "Cameras/CameraReactiveAsset.h"
#include "engine/Behaviour.h"
#include "engine/ui/Canvas.h"

namespace Kavo::Cameras {

// The designer-set fields of SetUICamera, copied whole with its object.
struct SetUICameraSettings {
    sys::Ref<CameraReactiveAsset> uiCamera;
    sys::Ref<engine::Canvas> canvas;
    bool deleteExistingCamera = true;
    bool operator==(const SetUICameraSettings&) const = default;
};

class SetUICamera : public engine::Behaviour, public SetUICameraSettings {
public:
    SetUICamera() = default;
    SetUICamera(const SetUICamera& other)
        : sys::Object(other), engine::Behaviour(other), SetUICameraSettings(other) {}
    ENGINE_CLONEABLE(SetUICamera)
    const SetUICameraSettings& Settings() const { return *this; }
    void SetSettings(const SetUICameraSettings& settings) {
        static_cast<SetUICameraSettings&>(*this) = settings;
    }
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(canvas); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Apply(const sys::Ref<engine::Camera>& camera);

    sys::Ref<rx::IDisposable> subscription_;
};

} // namespace Kavo::Cameras
