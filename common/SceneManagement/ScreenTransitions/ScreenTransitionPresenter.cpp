/*
 * Turns the model's two phase flags into routines: a true on either one starts PlayPhase with that
 * phase's clip, and PlayPhase reports back to the model when the phase is over. The flag
 * subscriptions are held in ModelSubscriptions and capture the presenter weakly, so a flag that
 * arrives after its destruction does nothing.
 */
#include "SceneManagement/ScreenTransitions/ScreenTransitionPresenter.h"

#include "tasks/Awaitables.h"

namespace Kavo::SceneManagement {

void ScreenTransitionPresenter::OnModelChanged(const sys::Ref<IScreenTransition>& model) {
    std::weak_ptr<engine::Component> weak = weak_from_this();
    auto subscribePhase = [this, weak](const sys::Ref<rx::IReadOnlyReactiveProperty<bool>>& flag,
                                       bool startPhase) {
        ModelSubscriptions().Add(flag->Subscribe([weak, startPhase](const bool& active) {
            auto self = std::static_pointer_cast<ScreenTransitionPresenter>(weak.lock());
            if (!self || !active) {
                return;
            }
            self->StartRoutine(self->PlayPhase(
                startPhase ? self->startTransitionClip : self->completeTransitionClip, startPhase));
        }));
    };
    subscribePhase(model->IsStartTransitionActive(), true);
    subscribePhase(model->IsCompleteTransitionActive(), false);
}

engine::Routine ScreenTransitionPresenter::PlayPhase(sys::Ref<engine::AnimationClip> clip, bool startPhase) {
    if (animation && clip) {
        animation->Play(clip->Name());
        co_await tasks::Delay(clip->Length(), tasks::DelayType::DeltaTime);
    }
    // The model is read again after the wait, so the mark goes to whichever one is current then.
    // Without an animation or clip the phase is marked with no wait.
    if (auto model = Model()->Value()) {
        if (startPhase) {
            model->MarkStartTransitionCompleted();
        } else {
            model->MarkCompleteTransitionCompleted();
        }
    }
}

} // namespace Kavo::SceneManagement
