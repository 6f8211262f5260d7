// Shows a screen effect by playing its animation's default clip; lasts that clip's length unless
// a custom duration is set. Also takes the "OnPlay" animation event.
#pragma once

#include "ScreenEffects/ScreenEffectPlayerBase.h"
#include "engine/animation/Animation.h"

namespace Kavo::ScreenEffects {

// The designer-set fields of ScreenEffectPlayer, copied whole with its object.
struct ScreenEffectPlayerSettings {
    sys::Ref<engine::Animation> animation;
    bool operator==(const ScreenEffectPlayerSettings&) const = default;
};

class ScreenEffectPlayer : public ScreenEffectPlayerBase,
                           public virtual engine::IAnimationEventReceiver,
                           public ScreenEffectPlayerSettings {
public:
    ScreenEffectPlayer() = default;
    ScreenEffectPlayer(const ScreenEffectPlayer& other)
        : sys::Object(other), ScreenEffectPlayerBase(other), ScreenEffectPlayerSettings(other) {}
    ENGINE_CLONEABLE(ScreenEffectPlayer)
    const ScreenEffectPlayerSettings& Settings() const { return *this; }
    void SetSettings(const ScreenEffectPlayerSettings& settings) {
        static_cast<ScreenEffectPlayerSettings&>(*this) = settings;
    }
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(animation); }

    bool OnAnimationEvent(const engine::AnimationEvent& event) override;

protected:
    void StartShowing() override;
    float ContentDuration() const override;
};

} // namespace Kavo::ScreenEffects
