// A background that follows its camera horizontally by a share of the camera's distance from
// the background's starting x (1: fixed to the camera; 0: stays in place), after the camera has
// moved each frame. Its y and z never change.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "engine/ui/Camera.h"

namespace Kavo::Cameras {

// The designer-set fields of ParallaxBackground, copied whole with its object.
struct ParallaxBackgroundSettings {
    float parallaxEffectStrength = 1.0f;
    bool operator==(const ParallaxBackgroundSettings&) const = default;
};

class ParallaxBackground : public ReactiveAssets::ReactiveAssetReferenceComponent<engine::Camera>,
                           public ParallaxBackgroundSettings {
public:
    ParallaxBackground() = default;
    ParallaxBackground(const ParallaxBackground& other)
        : sys::Object(other), ReactiveAssetReferenceComponent<engine::Camera>(other),
          ParallaxBackgroundSettings(other) {}
    ENGINE_CLONEABLE(ParallaxBackground)
    const ParallaxBackgroundSettings& Settings() const { return *this; }
    void SetSettings(const ParallaxBackgroundSettings& settings) {
        static_cast<ParallaxBackgroundSettings&>(*this) = settings;
    }

protected:
    void Awake() override;
    void OnModelChanged(const sys::Ref<engine::Camera>& model) override;

private:
    void Follow(const engine::Camera& camera);

    engine::Vector3 initialPosition_;
};

} // namespace Kavo::Cameras
