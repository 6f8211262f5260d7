// Samples a looping clip at the game's time since start-up, so that every object with this
// component shows the clip in step.
#pragma once

#include "engine/Behaviour.h"
#include "engine/animation/AnimationClip.h"

namespace Kavo::Utilities {

class PlaySynchronizedAnimationClip : public engine::Behaviour {
public:
    PlaySynchronizedAnimationClip() = default;
    PlaySynchronizedAnimationClip(const PlaySynchronizedAnimationClip& other)
        : sys::Object(other), engine::Behaviour(other), animation(other.animation) {}
    ENGINE_CLONEABLE(PlaySynchronizedAnimationClip)

    sys::Ref<engine::AnimationClip> animation;

protected:
    void Update() override;
};

} // namespace Kavo::Utilities
