// A sphere or axis-aligned box that the 3D queries can find, on one of 32 layers.
#pragma once

#include "engine/math/Vector3.h"
#include "system/Object.h"

#include <cstdint>

namespace engine::physics3d {

enum class ShapeKind { Sphere, Box };

// An axis-aligned box given by centre and half size, as the original's Bounds.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    Vector3 Size() const { return extents * 2.0f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    bool Contains(Vector3 p) const {
        Vector3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
};

class Collider {
public:
    Collider(ShapeKind kind, int layer) : kind_(kind), layer_(layer) {}

    ShapeKind Kind() const { return kind_; }

    // The owner's transform position; the shape sits at Position() + Center().
    Vector3 Position() const { return position_; }
    void SetPosition(Vector3 position) { position_ = position; }
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    Vector3 WorldCenter() const { return position_ + center_; }

    // Sphere radius (0 for boxes).
    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }
    // Box full size (zero for spheres).
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size) { size_ = size; }

    // Layer 0..31; a query finds the collider when its mask has bit (1 << layer).
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    uint32_t LayerBit() const { return layer_ >= 0 && layer_ < 32 ? (1u << layer_) : 0u; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    Bounds GetBounds() const;
    // The point of the shape nearest to p (p itself when inside).
    Vector3 ClosestPoint(Vector3 p) const;

    void* UserData() const { return userData_; }
    void SetUserData(void* data) { userData_ = data; }
    const sys::WeakRef<sys::Object>& Owner() const { return owner_; }
    void SetOwner(sys::WeakRef<sys::Object> owner) { owner_ = std::move(owner); }

private:
    ShapeKind kind_;
    int layer_;
    Vector3 position_;
    Vector3 center_;
    float radius_ = 0.5f;
    Vector3 size_{1.0f, 1.0f, 1.0f};
    bool enabled_ = true;
    void* userData_ = nullptr;
    sys::WeakRef<sys::Object> owner_;
};

} // namespace engine::physics3d
