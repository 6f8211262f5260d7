// Keeps its object against one side of a target rectangle, in the target's direction given as a
// vector (normalised and stored back), after all other updates of the frame.
#pragma once

#include "engine/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace Kavo::UI {

class FollowRectTransform : public engine::Behaviour {
public:
    FollowRectTransform() = default;
    FollowRectTransform(const FollowRectTransform& other)
        : sys::Object(other), engine::Behaviour(other), Target(other.Target), Direction(other.Direction) {}
    ENGINE_CLONEABLE(FollowRectTransform)
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(Target); }

    sys::Ref<engine::RectTransform> Target;
    engine::Vector2 Direction{1.0f, 0.0f};

protected:
    void LateUpdate() override;
};

} // namespace Kavo::UI
