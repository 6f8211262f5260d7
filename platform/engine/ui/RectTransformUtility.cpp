/*
 * Maps screen points onto UI rectangles by meeting a view ray with the rectangle's plane, and
 * projects rectangles back to the screen. The containment test calls the local-point conversion,
 * which calls the world-point one, so a ray that misses the plane travels up the chain as false.
 * No state is kept between calls.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>
#include <limits>

namespace engine {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (!camera) {
        return {world.x, world.y};
    }
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              const Camera* camera, Vector3& world) {
    // Without a camera the ray runs straight along z, so the hit keeps the screen point's x and y
    // on an unrotated rectangle.
    Ray ray =
        camera ? camera->ScreenPointToRay(screen) : Ray({screen.x, screen.y, -100.0f}, Vector3::forward());
    Vector3 normal = rect.Rotation() * Vector3::back();
    Vector3 origin = rect.Position();
    float denom = Vector3::Dot(ray.direction, normal);
    if (std::fabs(denom) <= 8.0f * std::numeric_limits<float>::denorm_min()) {
        world = ray.origin;
        return false;
    }
    // Distance along the ray to the plane: from z -100 to an unrotated rectangle at z 0 it is -100
    // / -1 = 100.
    float t = Vector3::Dot(origin - ray.origin, normal) / denom;
    world = ray.GetPoint(t);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              const Camera* camera, Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) {
        local = {};
        return false;
    }
    Vector3 l = rect.InverseTransformPoint(world);
    local = {l.x, l.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) {
        return false;
    }
    Rect r = rect.GetRect();
    // Both edges count, so that neighbouring cells leave no gap between them.
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

Rect RectTransformUtility::ScreenRect(const RectTransform& rect, const Camera* camera) {
    auto corners = rect.GetWorldCorners();
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    // Both limits start inverted, so the first corner replaces them.
    Vector2 max = -min;
    for (const auto& c : corners) {
        Vector2 s = WorldToScreenPoint(camera, c);
        min = Vector2::Min(min, s);
        max = Vector2::Max(max, s);
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

} // namespace engine
