// Matches the canvas to the screen's width when the screen is narrower than 9:16, else to its
// height, so that the reference layout always fits.
#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/CanvasScaler.h"

namespace Kavo::Utilities {

// The designer-set fields of CanvasScalingController, copied whole with its object.
struct CanvasScalingControllerSettings {
    sys::Ref<engine::CanvasScaler> canvasScaler;
    bool operator==(const CanvasScalingControllerSettings&) const = default;
};

class CanvasScalingController : public engine::Behaviour, public CanvasScalingControllerSettings {
public:
    static constexpr float ReferenceAspectRatio = 0.5625f;

    CanvasScalingController() = default;
    CanvasScalingController(const CanvasScalingController& other)
        : sys::Object(other), engine::Behaviour(other), CanvasScalingControllerSettings(other) {}
    ENGINE_CLONEABLE(CanvasScalingController)
    const CanvasScalingControllerSettings& Settings() const { return *this; }
    void SetSettings(const CanvasScalingControllerSettings& settings) {
        static_cast<CanvasScalingControllerSettings&>(*this) = settings;
    }
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(canvasScaler); }

    // 1 (height) when width / height > 0.5625, else 0 (width).
    static float GetMatchWidthOrHeight();
    static float GetMatchWidthOrHeight(int width, int height);

    // The editor's reset hook: the canvas scaler of the same object.
    void Reset() { canvasScaler = GetComponent<engine::CanvasScaler>(); }

protected:
    void OnEnable() override;
};

} // namespace Kavo::Utilities
