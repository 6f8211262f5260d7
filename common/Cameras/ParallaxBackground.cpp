#include "Cameras/ParallaxBackground.h"

namespace Kavo::Cameras {

void ParallaxBackground::Awake() {
    ReactiveAssetReferenceComponent::Awake();
    initialPosition = GetTransform()->Position();
}

void ParallaxBackground::OnModelChanged(const sys::Ref<engine::Camera>& model) {
    std::weak_ptr<engine::Component> weak = weak_from_this();
    std::weak_ptr<engine::Camera> weakCamera = model;
    ModelSubscriptions().Add(engine::Camera::OnCameraUpdated()->Subscribe([weak, weakCamera](const auto&) {
        auto self = std::static_pointer_cast<ParallaxBackground>(weak.lock());
        auto camera = weakCamera.lock();
        if (self && engine::Alive(camera)) {
            self->Follow(*camera);
        }
    }));
}

void ParallaxBackground::Follow(const engine::Camera& camera) {
    const engine::Vector3 c = camera.GetTransform()->Position();
    const float x = initialPosition.x + (c.x - initialPosition.x) * parallaxEffectStrength;
    GetTransform()->SetPosition({x, initialPosition.y, initialPosition.z});
}

} // namespace Kavo::Cameras
