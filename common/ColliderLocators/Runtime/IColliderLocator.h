// Finds which registered values lie in a region through the engine's 3D queries: each collider is
// registered with one value, and a query gives the values of the colliders it hits.
#pragma once

#include "ColliderLocators/Runtime/LocatedValues.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics3d/PhysicsScene.h"
#include "system/Object.h"

#include <cstdint>
#include <optional>

namespace Kavo::ColliderLocators {

template <class T> class IColliderLocator : public virtual sys::Object {
public:
    virtual const ColliderValueMap<T>& ColliderToValue() const = 0;
    virtual LocatedValues<T> GetWithinSphere(engine::Vector3 position, float radius) = 0;
    virtual LocatedValues<T> GetWithinSphere(engine::Vector2 position, float radius) = 0;
    virtual LocatedValues<T> SphereCast(engine::Vector3 origin, float radius, engine::Vector3 direction,
                                        float maxDistance,
                                        std::optional<std::uint32_t> layerMask = std::nullopt) = 0;
    virtual LocatedValues<T> ConeCast(engine::Vector3 origin, float angle, engine::Vector3 direction,
                                      float maxDistance) = 0;
    virtual T Raycast(const engine::physics3d::Ray& ray, float maxDistance) = 0;
    virtual void Register(engine::physics3d::Collider* collider, T value) = 0;
    virtual void Unregister(const engine::physics3d::Collider* collider) = 0;
};

} // namespace Kavo::ColliderLocators
