/*
 * Picks the canvas match from the screen's aspect ratio each time the component is enabled.
 */
#include "Utilities/CanvasScalingController.h"

#include "engine/Application.h"

namespace Kavo::Utilities {

float CanvasScalingController::GetMatchWidthOrHeight(int width, int height) {
    if (height <= 0) {
        return 0.0f;
    }
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    // Strictly greater: 1080 by 1920 is exactly 0.5625 and gives 0, while 1200 by 1920 is 0.625
    // and gives 1.
    return ratio > ReferenceAspectRatio ? 1.0f : 0.0f;
}

float CanvasScalingController::GetMatchWidthOrHeight() {
    return GetMatchWidthOrHeight(engine::Screen::Width(), engine::Screen::Height());
}

void CanvasScalingController::OnEnable() {
    if (canvasScaler) {
        canvasScaler->SetMatchWidthOrHeight(GetMatchWidthOrHeight());
    }
}

} // namespace Kavo::Utilities
