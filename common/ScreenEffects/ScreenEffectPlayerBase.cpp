#include "ScreenEffects/ScreenEffectPlayerBase.h"

#include "tasks/Awaitables.h"

namespace Kavo::ScreenEffects {

void ScreenEffectPlayerBase::OnModelChanged(const sys::Ref<IScreenEffect>& model) {
    ModelSubscriptions().Add(model->RegisterPlayer());
    std::weak_ptr<engine::Component> weak = weak_from_this();
    ModelSubscriptions().Add(model->IsPlaying()->Subscribe([weak](const bool& playing) {
        auto self = std::static_pointer_cast<ScreenEffectPlayerBase>(weak.lock());
        if (self && playing) {
            self->OnPlay();
        }
    }));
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
