#include "Utilities/PlaySynchronizedAnimationClip.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

#include <cmath>

namespace Kavo::Utilities {

void PlaySynchronizedAnimationClip::Update() {
    auto* object = Owner();
    if (!animation || !object) {
        return;
    }
    const float length = animation->Length();
    // A clip without length has only one pose.
    const float time = length > 0.0f ? std::fmod(engine::Time::ScaledTime(), length) : 0.0f;
    animation->SampleAnimation(*object, time);
}

} // namespace Kavo::Utilities
