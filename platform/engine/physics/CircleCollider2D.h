// A circle collider; its radius grows with the larger of its object's x and y scale (as it is when
// the shape is built: on waking, or on a change of the collider's settings).
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// The circle's own designer-set fields, beside every collider's; copied whole with its object.
struct CircleCollider2DSettings {
    float radius = 0.5f;
    bool operator==(const CircleCollider2DSettings&) const = default;
};

class CircleCollider2D final : public Collider2D {
public:
    CircleCollider2D() = default;
    CircleCollider2D(const CircleCollider2D& other)
        : sys::Object(other), Collider2D(other), settings_(other.settings_) {}
    ENGINE_CLONEABLE(CircleCollider2D)

    // The circle's own settings; Collider2D::Settings() holds the ones every collider has.
    const CircleCollider2DSettings& Settings() const { return settings_; }
    using Collider2D::SetSettings;
    // Throws as SetRadius does.
    void SetSettings(const CircleCollider2DSettings& settings) { SetRadius(settings.radius); }

    float Radius() const { return settings_.radius; }
    // Throws ArgumentOutOfRangeException for a negative or NaN radius.
    void SetRadius(float radius);

protected:
    physics2d::Collider* MakeShape(physics2d::Body& body, Vector2 scale,
                                   const physics2d::ColliderOptions& options) override;

private:
    CircleCollider2DSettings settings_;
};

} // namespace engine
