// Rounds the four corners of the image on its object by one radius, in the image's local units.
#pragma once

#include "engine/Behaviour.h"

#include <algorithm>

namespace engine {

// The designer-set fields of the rounded corners, copied whole with their object.
struct UniformRoundedCornersSettings {
    float radius = 0.0f;
    bool operator==(const UniformRoundedCornersSettings&) const = default;
};

class UniformRoundedCorners : public Behaviour {
public:
    UniformRoundedCorners() = default;
    UniformRoundedCorners(const UniformRoundedCorners&) = default;
    ENGINE_CLONEABLE(UniformRoundedCorners)

    const UniformRoundedCornersSettings& Settings() const { return settings_; }
    // As SetRadius, a negative radius is taken as 0.
    void SetSettings(const UniformRoundedCornersSettings& settings) { SetRadius(settings.radius); }

    float Radius() const { return settings_.radius; }
    // A negative radius is none.
    void SetRadius(float radius) { settings_.radius = std::max(radius, 0.0f); }

private:
    UniformRoundedCornersSettings settings_;
};

} // namespace engine
