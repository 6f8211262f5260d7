/*
 * Turns a screen size and dpi into one scale factor, reading only the settings; the size ratios
 * are used in one mode, and the guard keeps zero and negative ones out of the logarithms.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screen, float dpi) const {
    switch (settings_.uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
        return settings_.scaleFactor;
    case ScaleMode::ConstantPhysicalSize:
        return dpi > 0.0f ? dpi / 96.0f : 1.0f;
    case ScaleMode::ScaleWithScreenSize:
        break;
    }
    if (settings_.referenceResolution.x <= 0.0f || settings_.referenceResolution.y <= 0.0f ||
        screen.x <= 0.0f || screen.y <= 0.0f) {
        return 1.0f;
    }
    float w = screen.x / settings_.referenceResolution.x;
    float h = screen.y / settings_.referenceResolution.y;
    switch (settings_.screenMatchMode) {
    case ScreenMatchMode::Expand:
        return std::fmin(w, h);
    case ScreenMatchMode::Shrink:
        return std::fmax(w, h);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    // Blended in log space so that a match of 0.5 treats doubling and halving alike.
    float logWeighted = Mathf::Lerp(std::log2(w), std::log2(h), settings_.matchWidthOrHeight);
    // With an 800x600 reference, a 1600x600 screen gives ratios 2 and 1; at match 0.5 their logs
    // blend to 0.5, a factor of about 1.41.
    return std::pow(2.0f, logWeighted);
}

} // namespace engine
