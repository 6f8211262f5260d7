// Which hits of a cone query's sphere cast lie inside the cone: within its length, and within its
// angle widened by the hit collider's own angular size.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics3d/Collider.h"

namespace Kavo::ColliderLocators {

struct ConeFilter {
    engine::Vector3 origin;
    // Half the cone's opening, in degrees.
    float angle = 0.0f;
    engine::Vector3 direction;
    float maxDistance = 0.0f;

    // Reads the collider's transform position and bounds now.
    bool Keeps(const engine::physics3d::Collider& collider) const;
};

} // namespace Kavo::ColliderLocators
