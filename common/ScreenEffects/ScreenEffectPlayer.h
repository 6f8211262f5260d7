// Shows a screen effect by playing its animation's default clip; lasts that clip's length unless
// a custom duration is set. Also takes the "OnPlay" animation event.
#pragma once

#include "ScreenEffects/ScreenEffectPlayerBase.h"
#include "engine/animation/Animation.h"

namespace Kavo::ScreenEffects {

class ScreenEffectPlayer : public ScreenEffectPlayerBase, public virtual engine::IAnimationEventReceiver {
public:
    ScreenEffectPlayer() = default;
    ScreenEffectPlayer(const ScreenEffectPlayer& other)
        : sys::Object(other), ScreenEffectPlayerBase(other), animation(other.animation) {}
    ENGINE_CLONEABLE(ScreenEffectPlayer)
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(animation); }

    sys::Ref<engine::Animation> animation;

    bool OnAnimationEvent(const engine::AnimationEvent& event) override;

protected:
    void StartShowing() override;
    float ContentDuration() const override;
};

} // namespace Kavo::ScreenEffects
