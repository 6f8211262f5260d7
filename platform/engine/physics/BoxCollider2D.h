// A box collider, axis-aligned in its object's frame; its size grows with the object's scale (as it
// is when the shape is built: on waking, or on a change of the collider's settings).
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// The box's own designer-set fields, beside every collider's; copied whole with its object.
struct BoxCollider2DSettings {
    Vector2 size{1.0f, 1.0f};
    bool operator==(const BoxCollider2DSettings&) const = default;
};

class BoxCollider2D final : public Collider2D {
public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D& other)
        : sys::Object(other), Collider2D(other), settings_(other.settings_) {}
    ENGINE_CLONEABLE(BoxCollider2D)

    // The box's own settings; Collider2D::Settings() holds the ones every collider has.
    const BoxCollider2DSettings& Settings() const { return settings_; }
    using Collider2D::SetSettings;
    // Throws as SetSize does.
    void SetSettings(const BoxCollider2DSettings& settings) { SetSize(settings.size); }

    Vector2 Size() const { return settings_.size; }
    // Throws ArgumentOutOfRangeException for a negative or NaN side.
    void SetSize(Vector2 size);

protected:
    physics2d::Collider* MakeShape(physics2d::Body& body, Vector2 scale,
                                   const physics2d::ColliderOptions& options) override;

private:
    BoxCollider2DSettings settings_;
};

} // namespace engine
