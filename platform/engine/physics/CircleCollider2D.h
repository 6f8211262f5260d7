// A circle collider; its radius grows with the larger of its object's x and y scale (as it is when
// the shape is built: on waking, or on a change of the collider's settings).
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
public:
    CircleCollider2D() = default;
    CircleCollider2D(const CircleCollider2D& other)
        : sys::Object(other), Collider2D(other), radius_(other.radius_) {}
    ENGINE_CLONEABLE(CircleCollider2D)

    float Radius() const { return radius_; }
    // Throws ArgumentOutOfRangeException for a negative or NaN radius.
    void SetRadius(float radius);

protected:
    physics2d::Collider* MakeShape(physics2d::Body& body, Vector2 scale,
                                   const physics2d::ColliderOptions& options) override;

private:
    float radius_ = 0.5f;
};

} // namespace engine
