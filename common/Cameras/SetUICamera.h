// Gives a canvas the UI camera held by a reactive asset, following the asset from start until
// the component is destroyed. With deleteExistingCamera, the canvas's previous camera's object
// is destroyed when a different camera replaces it.
#pragma once

#include "Cameras/CameraReactiveAsset.h"
#include "engine/Behaviour.h"
#include "engine/ui/Canvas.h"

namespace Kavo::Cameras {

class SetUICamera : public engine::Behaviour {
public:
    SetUICamera() = default;
    SetUICamera(const SetUICamera& other)
        : sys::Object(other), engine::Behaviour(other), uiCamera(other.uiCamera), canvas(other.canvas),
          deleteExistingCamera(other.deleteExistingCamera) {}
    ENGINE_CLONEABLE(SetUICamera)
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(canvas); }

    sys::Ref<CameraReactiveAsset> uiCamera;
    sys::Ref<engine::Canvas> canvas;
    bool deleteExistingCamera = true;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Apply(const sys::Ref<engine::Camera>& camera);

    sys::Ref<rx::IDisposable> subscription_;
};

} // namespace Kavo::Cameras
