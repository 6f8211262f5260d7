/*
 * Starts the assigned particle systems and reports the longest duration among them, 3 for systems
 * of 1, 3 and 2; empty entries are skipped in both.
 */
#include "ScreenEffects/ScreenEffectParticlesPlayer.h"

#include <algorithm>

namespace Kavo::ScreenEffects {

void ScreenEffectParticlesPlayer::StartShowing() {
    for (const auto& system : particleSystems) {
        if (system) {
            system->Play();
        }
    }
}

float ScreenEffectParticlesPlayer::ContentDuration() const {
    float longest = 0.0f;
    for (const auto& system : particleSystems) {
        if (system) {
            longest = std::max(longest, system->Duration());
        }
    }
    return longest;
}

} // namespace Kavo::ScreenEffects
