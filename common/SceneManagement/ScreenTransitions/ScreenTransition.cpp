#include "SceneManagement/ScreenTransitions/ScreenTransition.h"

#include "system/Exceptions.h"

#include <exception>
#include <utility>

namespace Kavo::SceneManagement {

tasks::Task<> ScreenTransition::OpenTransition(OpenDelay openDelay) {
    if (isTransitioning->Value()) {
        return tasks::Task<>::FromException(
            sys::InvalidOperationException("Transition is already in progress."));
    }
    transitionEndedSource.emplace();
    isTransitioning->SetValue(true);
    delays.push_back(std::move(openDelay));
    return RunTransition(shared_from_this());
}

tasks::Task<> ScreenTransition::RunTransition(sys::Ref<ScreenTransition> self) {
    if (!self->startTransitionCompletionSource) {
        self->startTransitionCompletionSource.emplace();
    }
    auto startPhase = self->startTransitionCompletionSource->Task();
    self->isStartTransitionActive->SetValue(true);
    co_await startPhase;

    // Every delay is awaited to its end, even after one failed: the complete phase must not
    // uncover the screen while work still runs behind it.
    auto toRun = std::move(self->delays);
    self->delays.clear();
    std::exception_ptr failure;
    for (auto& delay : toRun) {
        try {
            self->delayTasks.push_back(delay ? delay() : tasks::Task<>::CompletedTask());
        } catch (...) {
            if (!failure) {
                failure = std::current_exception();
            }
        }
    }
    auto running = std::move(self->delayTasks);
    self->delayTasks.clear();
    for (auto& task : running) {
        try {
            co_await task;
        } catch (...) {
            if (!failure) {
                failure = std::current_exception();
            }
        }
    }
    // Delays added once the delays had started are not run.
    self->delays.clear();
    self->delayTasks.clear();

    if (!self->completeTransitionCompletionSource) {
        self->completeTransitionCompletionSource.emplace();
    }
    auto completePhase = self->completeTransitionCompletionSource->Task();
    self->isCompleteTransitionActive->SetValue(true);
    co_await completePhase;

    self->isTransitioning->SetValue(false);
    if (auto ended = std::exchange(self->transitionEndedSource, std::nullopt)) {
        ended->TrySetResult();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void ScreenTransition::AddDelay(OpenDelay openDelay) {
    if (!isTransitioning->Value()) {
        throw sys::InvalidOperationException("Cannot add delay when not transitioning.");
    }
    delays.push_back(std::move(openDelay));
}

tasks::Task<> ScreenTransition::AwaitTransitionCompletion() {
    if (!isTransitioning->Value() || !transitionEndedSource) {
        throw sys::InvalidOperationException("Cannot await transition when not transitioning.");
    }
    return transitionEndedSource->Task();
}

void ScreenTransition::MarkStartTransitionCompleted() {
    // The source is forgotten and the flag cleared before the transition resumes inline.
    auto source = std::exchange(startTransitionCompletionSource, std::nullopt);
    isStartTransitionActive->SetValue(false);
    if (source) {
        source->TrySetResult();
    }
}

void ScreenTransition::MarkCompleteTransitionCompleted() {
    auto source = std::exchange(completeTransitionCompletionSource, std::nullopt);
    isCompleteTransitionActive->SetValue(false);
    if (source) {
        source->TrySetResult();
    }
}

} // namespace Kavo::SceneManagement
