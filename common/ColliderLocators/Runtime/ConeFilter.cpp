#include "ColliderLocators/Runtime/ConeFilter.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace Kavo::ColliderLocators {

bool ConeFilter::Keeps(const engine::physics3d::Collider& collider) const {
    engine::Vector3 toTarget = collider.Position() - origin;
    float distance = toTarget.Magnitude();
    if (distance > maxDistance) {
        return false;
    }
    // A quarter of the bounds' diagonal, as the locator has always measured a target's size.
    float halfExtents = collider.GetBounds().extents.Magnitude() * 0.5f;
    float angularSize = std::atan(halfExtents / distance) * engine::Mathf::Rad2Deg;
    float off = distance <= 0.00001f ? 0.0f : engine::Vector3::Angle(direction, toTarget);
    return off <= angle + angularSize;
}

} // namespace Kavo::ColliderLocators
