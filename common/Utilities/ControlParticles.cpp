/*
 * Passes each call on to the listed systems in list order, so the entries must be set.
 */
#include "Utilities/ControlParticles.h"

namespace Kavo::Utilities {

void ControlParticles::Play() {
    for (const auto& system : particleSystems) {
        system->Play();
    }
}

void ControlParticles::Stop() {
    for (const auto& system : particleSystems) {
        system->Stop();
    }
}

} // namespace Kavo::Utilities
