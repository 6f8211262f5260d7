// Plays and stops a set of particle systems together.
#pragma once

#include "engine/Behaviour.h"
#include "engine/particles/ParticleSystem.h"

#include <vector>

namespace Kavo::Utilities {

class ControlParticles : public engine::Behaviour {
public:
    ControlParticles() = default;
    ControlParticles(const ControlParticles& other)
        : sys::Object(other), engine::Behaviour(other), particleSystems(other.particleSystems) {}
    ENGINE_CLONEABLE(ControlParticles)
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(particleSystems); }

    std::vector<sys::Ref<engine::ParticleSystem>> particleSystems;

    void Play();
    void Stop();
};

} // namespace Kavo::Utilities
