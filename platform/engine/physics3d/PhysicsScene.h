// Our own 3D queries (overlap sphere, sphere cast, ray cast) over registered spheres and boxes.
// Queries write into caller-owned buffers and allocate nothing.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics3d/Collider.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

namespace engine::physics3d {

inline constexpr uint32_t AllLayers = 0xFFFFFFFFu;

struct Ray {
    Vector3 origin;
    Vector3 direction;
    Ray() = default;
    // The direction is normalised, as in the original.
    Ray(Vector3 o, Vector3 d) : origin(o), direction(d.Normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
};

class PhysicsScene {
public:
    PhysicsScene() = default;
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    Collider* AddSphere(Vector3 position, float radius, int layer = 0);
    Collider* AddBox(Vector3 position, Vector3 size, int layer = 0);
    void Remove(Collider* collider);
    std::size_t ColliderCount() const { return colliders_.size(); }

    // Enabled colliders on the mask's layers touching the sphere, in registration order; returns the
    // count written, at most the buffer's size (the rest are left out).
    int OverlapSphere(Vector3 center, float radius, std::span<Collider*> results,
                      uint32_t layerMask = AllLayers) const;

    // A sphere swept from origin along direction for up to maxDistance. Colliders already touching the sphere
    // at the start give distance 0, point zero and the normal opposite to the sweep, as in the original.
    // Hits are in registration order; returns the count written.
    int SphereCast(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> results,
                   float maxDistance = std::numeric_limits<float>::infinity(),
                   uint32_t layerMask = AllLayers) const;

    // The nearest hit along the ray within maxDistance; a ray starting inside a shape does not hit it.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
                 uint32_t layerMask = AllLayers) const;
    bool Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                 uint32_t layerMask = AllLayers) const {
        RaycastHit ignored;
        return Raycast(ray, ignored, maxDistance, layerMask);
    }

private:
    bool Finds(const Collider& c, uint32_t mask) const { return c.IsEnabled() && (c.LayerBit() & mask) != 0; }
    std::vector<std::unique_ptr<Collider>> colliders_;
};

} // namespace engine::physics3d
