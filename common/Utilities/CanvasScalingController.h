// Matches the canvas to the screen's width when the screen is narrower than 9:16, else to its
// height, so that the reference layout always fits.
#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/CanvasScaler.h"

namespace Kavo::Utilities {

class CanvasScalingController : public engine::Behaviour {
public:
    static constexpr float ReferenceAspectRatio = 0.5625f;

    CanvasScalingController() = default;
    CanvasScalingController(const CanvasScalingController& other)
        : sys::Object(other), engine::Behaviour(other), canvasScaler(other.canvasScaler) {}
    ENGINE_CLONEABLE(CanvasScalingController)
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(canvasScaler); }

    sys::Ref<engine::CanvasScaler> canvasScaler;

    // 1 (height) when width / height > 0.5625, else 0 (width).
    static float GetMatchWidthOrHeight();
    static float GetMatchWidthOrHeight(int width, int height);

    // The editor's reset hook: the canvas scaler of the same object.
    void Reset() { canvasScaler = GetComponent<engine::CanvasScaler>(); }

protected:
    void OnEnable() override;
};

} // namespace Kavo::Utilities
