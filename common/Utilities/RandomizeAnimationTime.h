// Starts a legacy animation's default clip at a random point, so that copies placed together do
// not move in step. Draws from the engine's global (seeded) random source.
#pragma once

#include "engine/Behaviour.h"
#include "engine/animation/Animation.h"

namespace Kavo::Utilities {

class RandomizeAnimationTime : public engine::Behaviour {
public:
    RandomizeAnimationTime() = default;
    RandomizeAnimationTime(const RandomizeAnimationTime& other)
        : sys::Object(other), engine::Behaviour(other), animation(other.animation) {}
    ENGINE_CLONEABLE(RandomizeAnimationTime)
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(animation); }

    sys::Ref<engine::Animation> animation;

    // The editor's reset hook: the animation player of the same object.
    void Reset() { animation = GetComponent<engine::Animation>(); }

protected:
    void Start() override;
};

} // namespace Kavo::Utilities
