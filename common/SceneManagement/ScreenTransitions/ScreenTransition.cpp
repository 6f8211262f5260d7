/*
 * Runs a transition as one coroutine that pauses at two points until the view marks a phase as
 * done. OpenTransition queues the first delay and starts the coroutine, AddDelay queues more, and
 * the Mark methods complete the source the coroutine is waiting on. The flags tell the view which
 * phase to play.
 */
#include "SceneManagement/ScreenTransitions/ScreenTransition.h"

#include "system/Exceptions.h"

#include <exception>
#include <utility>

namespace Kavo::SceneManagement {

tasks::Task<> ScreenTransition::OpenTransition(OpenDelay openDelay) {
    if (isTransitioning_->Value()) {
        return tasks::Task<>::FromException(
            sys::InvalidOperationException("Transition is already in progress."));
    }
    // Created before the flag turns true, so that a subscriber reacting to the flag can already
    // await the end of the transition.
    transitionEndedSource_.emplace();
    isTransitioning_->SetValue(true);
    delays_.push_back(std::move(openDelay));
    return RunTransition(shared_from_this());
}

tasks::Task<> ScreenTransition::RunTransition(sys::Ref<ScreenTransition> self) {
    if (!self->startTransitionCompletionSource_) {
        self->startTransitionCompletionSource_.emplace();
    }
    // The task is taken before the flag is set because a view may mark the phase done inside
    // SetValue, which empties the optional. The await then finds a completed task and goes
    // straight on.
    auto startPhase = self->startTransitionCompletionSource_->Task();
    self->isStartTransitionActive_->SetValue(true);
    co_await startPhase;

    // Every delay is awaited to its end, even after one failed: the complete phase must not
    // uncover the screen while work still runs behind it.
    auto toRun = std::move(self->delays_);
    self->delays_.clear();
    std::exception_ptr failure;
    for (auto& delay : toRun) {
        try {
            // All delays are started before the first is awaited, so they overlap: asynchronous
            // waits of 2 and 3 seconds take about 3, not 5. An empty function counts as finished
            // work.
            self->delayTasks_.push_back(delay ? delay() : tasks::Task<>::CompletedTask());
        } catch (...) {
            if (!failure) {
                failure = std::current_exception();
            }
        }
    }
    auto running = std::move(self->delayTasks_);
    self->delayTasks_.clear();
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
    self->delays_.clear();
    self->delayTasks_.clear();

    if (!self->completeTransitionCompletionSource_) {
        self->completeTransitionCompletionSource_.emplace();
    }
    auto completePhase = self->completeTransitionCompletionSource_->Task();
    self->isCompleteTransitionActive_->SetValue(true);
    co_await completePhase;

    self->isTransitioning_->SetValue(false);
    // Moved out before it is completed, so an awaiter that opens the next transition as it resumes
    // gets a source of its own.
    if (auto ended = std::exchange(self->transitionEndedSource_, std::nullopt)) {
        ended->TrySetResult();
    }
    // Only the first recorded failure is rethrown. A delay that throws while starting is recorded
    // before one whose task fails later, whatever their order in the list.
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void ScreenTransition::AddDelay(OpenDelay openDelay) {
    if (!isTransitioning_->Value()) {
        throw sys::InvalidOperationException("Cannot add delay when not transitioning.");
    }
    delays_.push_back(std::move(openDelay));
}

tasks::Task<> ScreenTransition::AwaitTransitionCompletion() {
    // This is not a coroutine, so the exception leaves the call itself. The returned task
    // completes normally even if a delay failed; that failure reaches only the caller of
    // OpenTransition.
    if (!isTransitioning_->Value() || !transitionEndedSource_) {
        throw sys::InvalidOperationException("Cannot await transition when not transitioning.");
    }
    return transitionEndedSource_->Task();
}

void ScreenTransition::MarkStartTransitionCompleted() {
    // The source is forgotten and the flag cleared before the transition resumes inline.
    auto source = std::exchange(startTransitionCompletionSource_, std::nullopt);
    isStartTransitionActive_->SetValue(false);
    if (source) {
        source->TrySetResult();
    }
}

void ScreenTransition::MarkCompleteTransitionCompleted() {
    auto source = std::exchange(completeTransitionCompletionSource_, std::nullopt);
    isCompleteTransitionActive_->SetValue(false);
    if (source) {
        source->TrySetResult();
    }
}

} // namespace Kavo::SceneManagement
