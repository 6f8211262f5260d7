// Shows a screen effect by starting its particle systems in order; lasts the longest of their
// durations (0 for none) unless a custom duration is set.
#pragma once

#include "ScreenEffects/ScreenEffectPlayerBase.h"
#include "engine/particles/ParticleSystem.h"

#include <vector>

namespace Kavo::ScreenEffects {

// The designer-set fields of ScreenEffectParticlesPlayer, copied whole with its object.
struct ScreenEffectParticlesPlayerSettings {
    std::vector<sys::Ref<engine::ParticleSystem>> particleSystems;
    bool operator==(const ScreenEffectParticlesPlayerSettings&) const = default;
};

class ScreenEffectParticlesPlayer : public ScreenEffectPlayerBase,
                                    public ScreenEffectParticlesPlayerSettings {
public:
    ScreenEffectParticlesPlayer() = default;
    ScreenEffectParticlesPlayer(const ScreenEffectParticlesPlayer& other)
        : sys::Object(other), ScreenEffectPlayerBase(other), ScreenEffectParticlesPlayerSettings(other) {}
    ENGINE_CLONEABLE(ScreenEffectParticlesPlayer)
    const ScreenEffectParticlesPlayerSettings& Settings() const { return *this; }
    void SetSettings(const ScreenEffectParticlesPlayerSettings& settings) {
        static_cast<ScreenEffectParticlesPlayerSettings&>(*this) = settings;
    }
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(particleSystems); }

protected:
    void StartShowing() override;
    float ContentDuration() const override;
};

} // namespace Kavo::ScreenEffects
