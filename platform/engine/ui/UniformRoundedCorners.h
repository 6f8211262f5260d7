// Rounds the four corners of the image on its object by one radius, in the image's local units.
#pragma once

#include "engine/Behaviour.h"

#include <algorithm>

namespace engine {

class UniformRoundedCorners : public Behaviour {
public:
    UniformRoundedCorners() = default;
    UniformRoundedCorners(const UniformRoundedCorners&) = default;
    ENGINE_CLONEABLE(UniformRoundedCorners)

    float Radius() const { return radius_; }
    // A negative radius is none.
    void SetRadius(float radius) { radius_ = std::max(radius, 0.0f); }

private:
    float radius_ = 0.0f;
};

} // namespace engine
