// Conversions between screen points and points on UI rectangles. A null camera means the overlay
// mapping, where world units are screen pixels.
#pragma once

#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class RectTransformUtility {
public:
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
    // The point of the rectangle's plane under a screen point, in world space; false when the
    // view ray runs parallel to the plane.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                   const Camera* camera, Vector3& world);
    // The same in the rectangle's local space.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                   const Camera* camera, Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Camera* camera);
    // The screen rectangle that holds the four projected corners.
    static Rect ScreenRect(const RectTransform& rect, const Camera* camera);
};

} // namespace engine
