/*
 * Subscribes to the camera asset at start, applies what it hears to the canvas, and disposes the
 * subscription on destruction.
 */
#include "Cameras/SetUICamera.h"

#include "engine/GameObject.h"
#include "system/Weakly.h"

namespace Kavo::Cameras {

void SetUICamera::Start() {
    if (!uiCamera) {
        return;
    }
    subscription_ = uiCamera->Subscribe(sys::Weakly(*this, &SetUICamera::Apply));
}

void SetUICamera::OnDestroy() {
    // Null when Start found no uiCamera or never ran.
    if (subscription_) {
        subscription_->Dispose();
        subscription_ = nullptr;
    }
}

void SetUICamera::Apply(const sys::Ref<engine::Camera>& camera) {
    if (!canvas) {
        return;
    }
    // The old camera must be read before SetWorldCamera replaces it.
    const auto& existing = canvas->WorldCamera();
    // Hearing the camera the canvas already has must not destroy it.
    if (deleteExistingCamera && engine::Alive(existing) && existing != camera) {
        engine::Destroy(existing->GetGameObject());
    }
    canvas->SetWorldCamera(camera);
}

} // namespace Kavo::Cameras
