// Sets its canvas's scale factor from the screen size: a constant factor, or a reference
// resolution matched by width, height or a blend of the two.
#pragma once

#include "engine/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    // The designer-set fields of a scaler, copied whole with its object.
    struct CanvasScalerSettings {
        ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
        float scaleFactor = 1.0f;
        Vector2 referenceResolution{800.0f, 600.0f};
        ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
        float matchWidthOrHeight = 0.0f;
        float referencePixelsPerUnit = 100.0f;
        bool operator==(const CanvasScalerSettings&) const = default;
    };

    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler&) = default;
    ENGINE_CLONEABLE(CanvasScaler)

    const CanvasScalerSettings& Settings() const { return settings_; }
    void SetSettings(const CanvasScalerSettings& settings) { settings_ = settings; }

    ScaleMode UiScaleMode() const { return settings_.uiScaleMode; }
    void SetUiScaleMode(ScaleMode m) { settings_.uiScaleMode = m; }
    float ScaleFactor() const { return settings_.scaleFactor; }
    void SetScaleFactor(float f) { settings_.scaleFactor = f; }
    Vector2 ReferenceResolution() const { return settings_.referenceResolution; }
    void SetReferenceResolution(Vector2 r) { settings_.referenceResolution = r; }
    ScreenMatchMode GetScreenMatchMode() const { return settings_.screenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode m) { settings_.screenMatchMode = m; }
    // 0 matches the width, 1 the height.
    float MatchWidthOrHeight() const { return settings_.matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float m) { settings_.matchWidthOrHeight = m; }
    float ReferencePixelsPerUnit() const { return settings_.referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float v) { settings_.referencePixelsPerUnit = v; }

    // The scale factor for a screen of this size.
    float ComputeScaleFactor(Vector2 screenSize, float dpi) const;

private:
    CanvasScalerSettings settings_;
};

using CanvasScalerSettings = CanvasScaler::CanvasScalerSettings;

} // namespace engine
