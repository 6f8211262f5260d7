#include "Cameras/SetUICamera.h"

#include "engine/GameObject.h"

namespace Kavo::Cameras {

void SetUICamera::Start() {
    if (!uiCamera) {
        return;
    }
    std::weak_ptr<engine::Component> weak = weak_from_this();
    subscription = uiCamera->Subscribe([weak](const sys::Ref<engine::Camera>& camera) {
        if (auto self = std::static_pointer_cast<SetUICamera>(weak.lock())) {
            self->Apply(camera);
        }
    });
}

void SetUICamera::OnDestroy() {
    if (subscription) {
        subscription->Dispose();
        subscription = nullptr;
    }
}

void SetUICamera::Apply(const sys::Ref<engine::Camera>& camera) {
    if (!canvas) {
        return;
    }
    const auto& existing = canvas->WorldCamera();
    // Hearing the camera the canvas already has must not destroy it.
    if (deleteExistingCamera && engine::Alive(existing) && existing != camera) {
        engine::Destroy(existing->GetGameObject());
    }
    canvas->SetWorldCamera(camera);
}

} // namespace Kavo::Cameras
