/*
 * Plays the default clip and reports its length, 0 without an animation or clip; the "OnPlay"
 * event starts the base class's whole routine, completion mark included.
 */
#include "ScreenEffects/ScreenEffectPlayer.h"

namespace Kavo::ScreenEffects {

bool ScreenEffectPlayer::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName != "OnPlay") {
        return false;
    }
    OnPlay();
    return true;
}

void ScreenEffectPlayer::StartShowing() {
    if (animation) {
        animation->Play();
    }
}

float ScreenEffectPlayer::ContentDuration() const {
    return animation && animation->Clip() ? animation->Clip()->Length() : 0.0f;
}

} // namespace Kavo::ScreenEffects
