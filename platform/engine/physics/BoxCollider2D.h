// A box collider, axis-aligned in its object's frame; its size grows with the object's scale (as it
// is when the shape is built: on waking, or on a change of the collider's settings).
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D& other) : sys::Object(other), Collider2D(other), size_(other.size_) {}
    ENGINE_CLONEABLE(BoxCollider2D)

    Vector2 Size() const { return size_; }
    // Throws ArgumentOutOfRangeException for a negative or NaN side.
    void SetSize(Vector2 size);

protected:
    physics2d::Collider* MakeShape(physics2d::Body& body, Vector2 scale,
                                   const physics2d::ColliderOptions& options) override;

private:
    Vector2 size_{1.0f, 1.0f};
};

} // namespace engine
