// Samples a looping clip at the game's time since start-up, so that every object with this
// component shows the clip in step.
#pragma once

#include "engine/Behaviour.h"
#include "engine/animation/AnimationClip.h"

namespace Kavo::Utilities {

// The designer-set fields of PlaySynchronizedAnimationClip, copied whole with its object.
struct PlaySynchronizedAnimationClipSettings {
    sys::Ref<engine::AnimationClip> animation;
    bool operator==(const PlaySynchronizedAnimationClipSettings&) const = default;
};

class PlaySynchronizedAnimationClip : public engine::Behaviour, public PlaySynchronizedAnimationClipSettings {
public:
    PlaySynchronizedAnimationClip() = default;
    PlaySynchronizedAnimationClip(const PlaySynchronizedAnimationClip& other)
        : sys::Object(other), engine::Behaviour(other), PlaySynchronizedAnimationClipSettings(other) {}
    ENGINE_CLONEABLE(PlaySynchronizedAnimationClip)
    const PlaySynchronizedAnimationClipSettings& Settings() const { return *this; }
    void SetSettings(const PlaySynchronizedAnimationClipSettings& settings) {
        static_cast<PlaySynchronizedAnimationClipSettings&>(*this) = settings;
    }

protected:
    void Update() override;
};

} // namespace Kavo::Utilities
