/*
 * Checks and stores a box's side lengths and turns them, with the object's scale, into a Box2D
 * shape whenever the base class builds.
 */
#include "engine/physics/BoxCollider2D.h"

#include "system/Exceptions.h"

#include <algorithm>
#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    // Negated so that NaN, which fails each comparison, is refused too; zero passes.
    if (!(size.x >= 0.0f) || !(size.y >= 0.0f)) {
        throw sys::ArgumentOutOfRangeException("A box's size must not be negative.");
    }
    settings_.size = size;
    Rebuild();
}

physics2d::Collider* BoxCollider2D::MakeShape(physics2d::Body& body, Vector2 scale,
                                              const physics2d::ColliderOptions& options) {
    // The size takes the scale's magnitude, the offset its sign as well: size 2 by 1, offset (0.5,
    // 0) and scale (-3, 1) give a 6 by 1 box at (-1.5, 0).
    Vector2 offset = Offset();
    // Box2D needs a shape of some size.
    return body.AddBox({std::max(settings_.size.x * std::fabs(scale.x), 0.0001f),
                        std::max(settings_.size.y * std::fabs(scale.y), 0.0001f)},
                       {offset.x * scale.x, offset.y * scale.y}, options);
}

} // namespace engine
