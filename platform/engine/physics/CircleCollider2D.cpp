/*
 * Checks and stores a circle's radius and turns it into a Box2D circle, which cannot become an
 * ellipse, so a single factor scales it.
 */
#include "engine/physics/CircleCollider2D.h"

#include "system/Exceptions.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    // The negated test refuses NaN too.
    if (!(radius >= 0.0f)) {
        throw sys::ArgumentOutOfRangeException("A circle's radius must not be negative.");
    }
    settings_.radius = radius;
    Rebuild();
}

physics2d::Collider* CircleCollider2D::MakeShape(physics2d::Body& body, Vector2 scale,
                                                 const physics2d::ColliderOptions& options) {
    // Radius 0.5 under scale (-3, 2) grows by 3 to 1.5, while the offset is scaled per axis with
    // its sign, so (1, 1) lands at (-3, 2).
    float grow = std::max(std::fabs(scale.x), std::fabs(scale.y));
    Vector2 offset = Offset();
    // Box2D needs a shape of some size.
    return body.AddCircle(std::max(settings_.radius * grow, 0.0001f),
                          {offset.x * scale.x, offset.y * scale.y}, options);
}

} // namespace engine
