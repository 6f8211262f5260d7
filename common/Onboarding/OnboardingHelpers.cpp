/*
 * Builds the waits that onboarding steps await. Flow and scene waits come down to a predicate on a
 * reactive property, while WaitForAny and WaitForAll share Race, which gives its waiters a token
 * source of their own and cancels it at the end. ResetOrCompleteAfterWait runs CancelAfterWait
 * beside the complete waiter, and the two communicate only through the token source of the current
 * round.
 */
#include "Onboarding/OnboardingHelpers.h"

#include "engine/GameObject.h"
#include "system/Exceptions.h"
#include "tasks/Awaitables.h"
#include "tasks/WhenAll.h"

#include <exception>
#include <utility>

namespace Kavo::Onboarding {

namespace {

// Does nothing when the property is missing or its transform is none or no longer alive, so
// callers need not check first.
void SetActiveIfPresent(const OnboardingHelpers::ReactiveTransform& transform, bool active) {
    if (!transform) {
        return;
    }
    auto value = transform->Value();
    if (engine::Alive(value)) {
        value->GetGameObject()->SetActive(active);
    }
}

} // namespace

tasks::Task<> OnboardingHelpers::Do(const std::function<void()>& action) {
    // Runs at the call, not when the task is awaited, so an exception from the action reaches the
    // caller directly and not through the task.
    action();
    return tasks::Task<>::CompletedTask();
}

tasks::Task<> OnboardingHelpers::TrySetActive(const ReactiveTransform& transform, bool active) {
    SetActiveIfPresent(transform, active);
    return tasks::Task<>::CompletedTask();
}

tasks::Task<> OnboardingHelpers::Combine(std::vector<std::function<tasks::Task<>()>> actions) {
    for (const auto& action : actions) {
        // The next action is not even called until this one's task has ended; a failure leaves the
        // rest unstarted.
        co_await action();
    }
}

tasks::Task<> OnboardingHelpers::Combine(std::vector<Waiter> waiters, tasks::CancellationToken token) {
    for (const auto& waiter : waiters) {
        // Checked before each waiter, so one that ignores its token still cannot carry the
        // sequence past a cancellation.
        token.ThrowIfCancellationRequested();
        co_await waiter(token);
    }
}

tasks::Task<> OnboardingHelpers::WaitFor(sys::Ref<IOnboardingFlowController> flow,
                                         tasks::CancellationToken token) {
    return WaitFor<bool>(
        flow->IsCompleted(), [](const bool& completed) { return completed; }, std::move(token));
}

tasks::Task<> OnboardingHelpers::WaitForSceneLoaded(sys::Ref<SceneManagement::IScene> scene,
                                                    tasks::CancellationToken token) {
    return WaitFor<bool>(
        scene->ShouldBeLoaded(), [](const bool& loaded) { return loaded; }, std::move(token));
}

tasks::Task<> OnboardingHelpers::WaitForSceneUnloaded(sys::Ref<SceneManagement::IScene> scene,
                                                      tasks::CancellationToken token) {
    return WaitFor<bool>(
        scene->ShouldBeLoaded(), [](const bool& loaded) { return !loaded; }, std::move(token));
}

tasks::Task<> OnboardingHelpers::SetActiveWhile(ReactiveTransform transform,
                                                std::function<tasks::Task<>()> wait) {
    SetActiveIfPresent(transform, true);
    try {
        co_await wait();
    } catch (const sys::OperationCanceledException&) {
        // The awaited condition was called off: the object is hidden all the same.
    }
    // The property is read again here: the object hidden is the one it holds now, which need not
    // be the one shown above.
    SetActiveIfPresent(transform, false);
}

tasks::Task<> OnboardingHelpers::WaitForAny(std::vector<Waiter> waiters) {
    return Race(std::move(waiters), tasks::CancellationToken::None(), false);
}

tasks::Task<> OnboardingHelpers::WaitForAny(tasks::CancellationToken token, std::vector<Waiter> waiters) {
    return Race(std::move(waiters), std::move(token), false);
}

tasks::Task<> OnboardingHelpers::WaitForAny(std::vector<Waiter> waiters, tasks::CancellationToken token) {
    return Race(std::move(waiters), std::move(token), false);
}

tasks::Task<> OnboardingHelpers::WaitForAll(std::vector<Waiter> waiters, tasks::CancellationToken token) {
    return Race(std::move(waiters), std::move(token), true);
}

// With waiters that end after 1, 2 and 5 seconds, `all` false returns after 1 second and cancels
// the other two, while `all` true returns after 5.
tasks::Task<> OnboardingHelpers::Race(std::vector<Waiter> waiters, tasks::CancellationToken outer, bool all) {
    auto source = sys::MakeRef<tasks::CancellationTokenSource>();
    tasks::CancellationTokenRegistration link;
    if (outer.CanBeCanceled()) {
        // Weak, and dropped at the end: a long-lived outer token must neither keep this source
        // alive nor reach it once it is disposed.
        std::weak_ptr<tasks::CancellationTokenSource> weak = source;
        link = outer.Register([weak] {
            if (auto held = weak.lock(); held && !held->IsDisposed()) {
                held->Cancel();
            }
        });
    }
    std::exception_ptr failure;
    try {
        std::vector<tasks::Task<>> running;
        running.reserve(waiters.size());
        for (const auto& waiter : waiters) {
            // Every waiter is started before any is awaited. If one throws while starting, the
            // catch below still leads to the cancellation of those already running.
            running.push_back(waiter(source->Token()));
        }
        if (all) {
            co_await tasks::WhenAll(std::move(running));
        } else {
            co_await tasks::WhenAny(std::move(running));
        }
    } catch (...) {
        // Kept and rethrown at the end, so the cleanup runs after a failure just as after a normal
        // finish.
        failure = std::current_exception();
    }
    link.Dispose();
    // Cancel has to come before Dispose, as it is what tells the waiters still running to stop.
    source->Cancel();
    source->Dispose();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

// Suppose the complete waiter needs 3 seconds and the reset waiter ends after 2: the source is
// cancelled, the complete waiter throws, `reset` becomes true and a new round starts from zero.
// Once a round passes 3 seconds without a reset, the loop ends.
tasks::Task<> OnboardingHelpers::ResetOrCompleteAfterWait(Waiter resetWaiter, Waiter completeWaiter) {
    // A loop, not a recursion: each reset drops its source instead of nesting one more call.
    while (true) {
        auto source = sys::MakeRef<tasks::CancellationTokenSource>();
        // Not awaited, because it must run beside the complete waiter; its only result is the
        // cancelled source.
        CancelAfterWait(resetWaiter, source).Forget();
        bool reset = false;
        std::exception_ptr failure;
        try {
            co_await completeWaiter(source->Token());
        } catch (const sys::OperationCanceledException&) {
            // Only a cancellation that came from the reset restarts; another one (a flow's token
            // watched by the waiter) ends the operation, or it would restart for ever.
            reset = source->IsCancellationRequested();
            failure = reset ? nullptr : std::current_exception();
        } catch (...) {
            failure = std::current_exception();
        }
        if (!reset) {
            // Stops the reset waiter, which may still be waiting on this round's token;
            // CancelAfterWait absorbs that cancellation.
            source->Cancel();
            source->Dispose();
            if (failure) {
                std::rethrow_exception(failure);
            }
            co_return;
        }
        source->Dispose();
    }
}

tasks::Task<> OnboardingHelpers::CancelAfterWait(Waiter resetWaiter,
                                                 sys::Ref<tasks::CancellationTokenSource> source) {
    try {
        co_await resetWaiter(source->Token());
    } catch (const sys::OperationCanceledException&) {
        // A reset waiter that was itself cancelled is not a reset, so the source is left alone.
        co_return;
    }
    // The round may have finished and disposed its source while the reset waiter was running.
    if (!source->IsDisposed()) {
        source->Cancel();
    }
}

tasks::Task<> OnboardingHelpers::WaitForNoPopUps(sys::Ref<SceneManagement::PopUpSceneController> popUps,
                                                 tasks::CancellationToken token) {
    while (true) {
        // The frame wait carries the token, so this is where a cancellation leaves the loop.
        co_await tasks::NextFrame(tasks::PlayerLoopTiming::Update, token);
        if (popUps->IsEmpty()) {
            co_return;
        }
    }
}

} // namespace Kavo::Onboarding
