/*
 * Works out a shape's bounding box and nearest point around its world centre, from radius_ for
 * spheres and size_ for boxes.
 */
#include "engine/physics3d/Collider.h"

#include "engine/math/Mathf.h"

namespace engine::physics3d {

Bounds Collider::GetBounds() const {
    if (kind_ == ShapeKind::Sphere) {
        return {WorldCenter(), {radius_, radius_, radius_}};
    }
    return {WorldCenter(), size_ * 0.5f};
}

Vector3 Collider::ClosestPoint(Vector3 p) const {
    Vector3 c = WorldCenter();
    if (kind_ == ShapeKind::Sphere) {
        Vector3 d = p - c;
        float len = d.Magnitude();
        // With a radius of 0 or more, a zero length returns here, before the division below.
        if (len <= radius_) {
            return p;
        }
        return c + d * (radius_ / len);
    }
    Vector3 lo = c - size_ * 0.5f, hi = c + size_ * 0.5f;
    return {Mathf::Clamp(p.x, lo.x, hi.x), Mathf::Clamp(p.y, lo.y, hi.y), Mathf::Clamp(p.z, lo.z, hi.z)};
}

} // namespace engine::physics3d
