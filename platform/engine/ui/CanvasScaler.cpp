#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screen, float dpi) const {
    switch (scaleMode_) {
    case ScaleMode::ConstantPixelSize:
        return scaleFactor_;
    case ScaleMode::ConstantPhysicalSize:
        return dpi > 0.0f ? dpi / 96.0f : 1.0f;
    case ScaleMode::ScaleWithScreenSize:
        break;
    }
    if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f || screen.x <= 0.0f ||
        screen.y <= 0.0f) {
        return 1.0f;
    }
    float w = screen.x / referenceResolution_.x;
    float h = screen.y / referenceResolution_.y;
    switch (matchMode_) {
    case ScreenMatchMode::Expand:
        return std::fmin(w, h);
    case ScreenMatchMode::Shrink:
        return std::fmax(w, h);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    // Blended in log space so that a match of 0.5 treats doubling and halving alike.
    float logWeighted = Mathf::Lerp(std::log2(w), std::log2(h), match_);
    return std::pow(2.0f, logWeighted);
}

} // namespace engine
