// Plays and stops a set of particle systems together.
#pragma once

#include "engine/Behaviour.h"
#include "engine/particles/ParticleSystem.h"

#include <vector>

namespace Kavo::Utilities {

// The designer-set fields of ControlParticles, copied whole with its object.
struct ControlParticlesSettings {
    std::vector<sys::Ref<engine::ParticleSystem>> particleSystems;
    bool operator==(const ControlParticlesSettings&) const = default;
};

class ControlParticles : public engine::Behaviour, public ControlParticlesSettings {
public:
    ControlParticles() = default;
    ControlParticles(const ControlParticles& other)
        : sys::Object(other), engine::Behaviour(other), ControlParticlesSettings(other) {}
    ENGINE_CLONEABLE(ControlParticles)
    const ControlParticlesSettings& Settings() const { return *this; }
    void SetSettings(const ControlParticlesSettings& settings) {
        static_cast<ControlParticlesSettings&>(*this) = settings;
    }
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(particleSystems); }

    void Play();
    void Stop();
};

} // namespace Kavo::Utilities
