// Keeps its object against one side of a target rectangle, in the target's direction given as a
// vector (normalised and stored back), after all other updates of the frame.
#pragma once

#include "engine/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace Kavo::UI {

// The designer-set fields of FollowRectTransform, copied whole with its object.
struct FollowRectTransformSettings {
    sys::Ref<engine::RectTransform> Target;
    engine::Vector2 Direction{1.0f, 0.0f};
    bool operator==(const FollowRectTransformSettings&) const = default;
};

class FollowRectTransform : public engine::Behaviour, public FollowRectTransformSettings {
public:
    FollowRectTransform() = default;
    FollowRectTransform(const FollowRectTransform& other)
        : sys::Object(other), engine::Behaviour(other), FollowRectTransformSettings(other) {}
    ENGINE_CLONEABLE(FollowRectTransform)
    const FollowRectTransformSettings& Settings() const { return *this; }
    void SetSettings(const FollowRectTransformSettings& settings) {
        static_cast<FollowRectTransformSettings&>(*this) = settings;
    }
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(Target); }

protected:
    void LateUpdate() override;
};

} // namespace Kavo::UI
