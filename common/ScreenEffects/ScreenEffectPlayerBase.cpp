/*
 * Registers with each model it receives and answers a true playing flag with a routine that shows,
 * waits and marks completed.
 */
#include "ScreenEffects/ScreenEffectPlayerBase.h"

#include "system/Weakly.h"
#include "tasks/Awaitables.h"

namespace Kavo::ScreenEffects {

void ScreenEffectPlayerBase::OnModelChanged(const sys::Ref<IScreenEffect>& model) {
    // Registered before subscribing, so the model already counts this player when a playing flag
    // arrives.
    ModelSubscriptions().Add(model->RegisterPlayer());
    ModelSubscriptions().Add(
        model->IsPlaying()->Subscribe(sys::Weakly(*this, [](ScreenEffectPlayerBase& self, bool playing) {
            if (playing) {
                self.OnPlay();
            }
        })));
}

void ScreenEffectPlayerBase::OnPlay() {
    StartRoutine(PlayRoutine());
}

engine::Routine ScreenEffectPlayerBase::PlayRoutine() {
    StartShowing();
    co_await tasks::Delay(Duration(), tasks::DelayType::DeltaTime);
    if (auto model = Model()->Value()) {
        model->MarkAsCompleted();
    }
}

} // namespace Kavo::ScreenEffects
