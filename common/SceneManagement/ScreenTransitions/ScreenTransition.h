// The transition model: one transition open at a time, reused for every transition. Hold it by
// Ref (a running transition keeps its model alive).
#pragma once

#include "SceneManagement/ScreenTransitions/IScreenTransition.h"
#include "rx/ReactiveProperty.h"
#include "tasks/TaskCompletionSource.h"

#include <memory>
#include <optional>
#include <vector>

namespace Kavo::SceneManagement {

class ScreenTransition final : public IScreenTransition,
                               public std::enable_shared_from_this<ScreenTransition> {
public:
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsStartTransitionActive() const override {
        return isStartTransitionActive_;
    }
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsCompleteTransitionActive() const override {
        return isCompleteTransitionActive_;
    }
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsTransitioning() const override {
        return isTransitioning_;
    }

    // Fails with InvalidOperationException "Transition is already in progress." while one is open.
    // A failing delay fails the returned task, but only after the other delays and the complete
    // phase have run, so that the transition is closed again.
    tasks::Task<> OpenTransition(OpenDelay openDelay) override;
    // Throws InvalidOperationException "Cannot add delay when not transitioning.".
    void AddDelay(OpenDelay openDelay) override;
    // Throws InvalidOperationException "Cannot await transition when not transitioning.".
    tasks::Task<> AwaitTransitionCompletion() override;
    void MarkStartTransitionCompleted() override;
    void MarkCompleteTransitionCompleted() override;

private:
    static tasks::Task<> RunTransition(sys::Ref<ScreenTransition> self);

    std::optional<tasks::TaskCompletionSource<>> startTransitionCompletionSource_;
    std::optional<tasks::TaskCompletionSource<>> completeTransitionCompletionSource_;
    // Completed each time a transition closes, for AwaitTransitionCompletion.
    std::optional<tasks::TaskCompletionSource<>> transitionEndedSource_;
    sys::Ref<rx::ReactiveProperty<bool>> isStartTransitionActive_ =
        sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    sys::Ref<rx::ReactiveProperty<bool>> isCompleteTransitionActive_ =
        sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    sys::Ref<rx::ReactiveProperty<bool>> isTransitioning_ = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    std::vector<OpenDelay> delays_;
    std::vector<tasks::Task<>> delayTasks_;
};

} // namespace Kavo::SceneManagement
