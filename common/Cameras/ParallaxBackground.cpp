/*
 * Records the starting position on waking, then moves the background on camera updates for as long
 * as the model's subscription lasts.
 */
#include "Cameras/ParallaxBackground.h"

#include "system/Weakly.h"

namespace Kavo::Cameras {

void ParallaxBackground::Awake() {
    ReactiveAssetReferenceComponent::Awake();
    initialPosition_ = GetTransform()->Position();
}

void ParallaxBackground::OnModelChanged(const sys::Ref<engine::Camera>& model) {
    // Held weakly so that the subscription does not keep the camera alive.
    std::weak_ptr<engine::Camera> weakCamera = model;
    ModelSubscriptions().Add(engine::Camera::OnCameraUpdated()->Subscribe(
        sys::Weakly(*this, [weakCamera](ParallaxBackground& self, const auto&) {
            auto camera = weakCamera.lock();
            if (engine::Alive(camera)) {
                self.Follow(*camera);
            }
        })));
}

void ParallaxBackground::Follow(const engine::Camera& camera) {
    const engine::Vector3 c = camera.GetTransform()->Position();
    // Measured from the start, not the current x, so moves never accumulate: start 10, camera 30,
    // strength 0.25 give 15.
    const float x = initialPosition_.x + (c.x - initialPosition_.x) * parallaxEffectStrength;
    GetTransform()->SetPosition({x, initialPosition_.y, initialPosition_.z});
}

} // namespace Kavo::Cameras
