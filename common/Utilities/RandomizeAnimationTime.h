// Starts a legacy animation's default clip at a random point, so that copies placed together do
// not move in step. Draws from the engine's global (seeded) random source.
#pragma once

#include "engine/Behaviour.h"
#include "engine/animation/Animation.h"

namespace Kavo::Utilities {

// The designer-set fields of RandomizeAnimationTime, copied whole with its object.
struct RandomizeAnimationTimeSettings {
    sys::Ref<engine::Animation> animation;
    bool operator==(const RandomizeAnimationTimeSettings&) const = default;
};

class RandomizeAnimationTime : public engine::Behaviour, public RandomizeAnimationTimeSettings {
public:
    RandomizeAnimationTime() = default;
    RandomizeAnimationTime(const RandomizeAnimationTime& other)
        : sys::Object(other), engine::Behaviour(other), RandomizeAnimationTimeSettings(other) {}
    ENGINE_CLONEABLE(RandomizeAnimationTime)
    const RandomizeAnimationTimeSettings& Settings() const { return *this; }
    void SetSettings(const RandomizeAnimationTimeSettings& settings) {
        static_cast<RandomizeAnimationTimeSettings&>(*this) = settings;
    }
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(animation); }

    // The editor's reset hook: the animation player of the same object.
    void Reset() { animation = GetComponent<engine::Animation>(); }

protected:
    void Start() override;
};

} // namespace Kavo::Utilities
