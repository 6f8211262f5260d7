/*
 * Picks the start time once, in Start, and leaves everything as it is when the animation, its clip
 * or the clip's state is missing.
 */
#include "Utilities/RandomizeAnimationTime.h"

#include "engine/Random.h"

namespace Kavo::Utilities {

void RandomizeAnimationTime::Start() {
    if (!animation || !animation->Clip()) {
        return;
    }
    auto state = animation->GetState(animation->Clip()->Name());
    if (!state) {
        return;
    }
    state->SetTime(engine::Random::Range(0.0f, state->Length()));
}

} // namespace Kavo::Utilities
