// Shows a screen effect by starting its particle systems in order; lasts the longest of their
// durations (0 for none) unless a custom duration is set.
#pragma once

#include "ScreenEffects/ScreenEffectPlayerBase.h"
#include "engine/particles/ParticleSystem.h"

#include <vector>

namespace Kavo::ScreenEffects {

class ScreenEffectParticlesPlayer : public ScreenEffectPlayerBase {
public:
    ScreenEffectParticlesPlayer() = default;
    ScreenEffectParticlesPlayer(const ScreenEffectParticlesPlayer& other)
        : sys::Object(other), ScreenEffectPlayerBase(other), particleSystems(other.particleSystems) {}
    ENGINE_CLONEABLE(ScreenEffectParticlesPlayer)
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(particleSystems); }

    std::vector<sys::Ref<engine::ParticleSystem>> particleSystems;

protected:
    void StartShowing() override;
    float ContentDuration() const override;
};

} // namespace Kavo::ScreenEffects
