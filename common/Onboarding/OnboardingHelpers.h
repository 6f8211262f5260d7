// The operations onboarding steps are built from: waits for a value, a scene, a flow or the end
// of pop-ups, actions, showing an object while something is awaited, races and joins of waits,
// and a wait restarted whenever a reset condition occurs. Each returns a task; cancelling the
// token ends any wait with a cancellation.
#pragma once

#include "Onboarding/IOnboardingFlowController.h"
#include "SceneManagement/IScene.h"
#include "SceneManagement/PopUpController/PopUpSceneController.h"
#include "engine/Transform.h"
#include "rx/ReactiveProperty.h"
#include "system/Exceptions.h"
#include "tasks/CancellationTokenSource.h"
#include "tasks/ObservableTask.h"
#include "tasks/Task.h"

#include <functional>
#include <type_traits>
#include <vector>

namespace Kavo::Onboarding {

// An observable that is not a reactive property: it has no current value to count.
template <class T, class Source>
concept PlainObservable = std::is_base_of_v<rx::IObservable<T>, Source> &&
    !std::is_base_of_v<rx::IReadOnlyReactiveProperty<T>, Source>;

class OnboardingHelpers {
public:
    using Waiter = std::function<tasks::Task<>(tasks::CancellationToken)>;
    using ReactiveTransform = sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<engine::Transform>>>;

    static tasks::Task<> Do(const std::function<void()>& action);
    static tasks::Task<> TrySetActive(const ReactiveTransform& transform, bool active);
    // Each in order.
    static tasks::Task<> Combine(std::vector<std::function<tasks::Task<>()>> actions);
    // Each in order, refused with a cancellation before any waiter once the token is cancelled.
    static tasks::Task<> Combine(std::vector<Waiter> waiters, tasks::CancellationToken token);

    static tasks::Task<> WaitFor(sys::Ref<IOnboardingFlowController> flow, tasks::CancellationToken token);
    // The observable's next value.
    template <class T, class Source>
    requires PlainObservable<T, Source>
    static tasks::Task<> WaitFor(const sys::Ref<Source>& observable, tasks::CancellationToken token) {
        return Await(tasks::ToTask(RequireObservable<T>(observable), std::move(token)));
    }
    // The observable's next value that satisfies the predicate.
    template <class T, class Source>
    requires PlainObservable<T, Source>
    static tasks::Task<> WaitFor(const sys::Ref<Source>& observable,
                                 std::type_identity_t<std::function<bool(const T&)>> predicate,
                                 tasks::CancellationToken token) {
        return Await(tasks::ToTask(RequireObservable<T>(observable), std::move(predicate), std::move(token)));
    }
    // The current value first: a condition that already holds completes without waiting a frame.
    // A none value never satisfies it.
    template <class T, class Source>
    requires std::is_base_of_v<rx::IReadOnlyReactiveProperty<T>, Source>
    static tasks::Task<> WaitFor(const sys::Ref<Source>& property,
                                 std::type_identity_t<std::function<bool(const T&)>> predicate,
                                 tasks::CancellationToken token) {
        std::function<bool(const T&)> present = [predicate](const T& value) {
            if constexpr (requires { value == nullptr; }) {
                if (value == nullptr) {
                    return false;
                }
            }
            return predicate(value);
        };
        return Await(tasks::ToTask(RequireObservable<T>(property), std::move(present), std::move(token)));
    }

    static tasks::Task<> WaitForSceneLoaded(sys::Ref<SceneManagement::IScene> scene,
                                            tasks::CancellationToken token);
    static tasks::Task<> WaitForSceneUnloaded(sys::Ref<SceneManagement::IScene> scene,
                                              tasks::CancellationToken token);

    // Shows the transform's object while `wait` runs, and hides it after unless it became none.
    // A cancelled wait still hides it; another failure skips that.
    static tasks::Task<> SetActiveWhile(ReactiveTransform transform, std::function<tasks::Task<>()> wait);

    // Ends when the first waiter ends, then cancels the others. An empty outer token is not linked.
    static tasks::Task<> WaitForAny(std::vector<Waiter> waiters);
    static tasks::Task<> WaitForAny(tasks::CancellationToken token, std::vector<Waiter> waiters);
    static tasks::Task<> WaitForAny(std::vector<Waiter> waiters, tasks::CancellationToken token);
    // Ends when every waiter has ended.
    static tasks::Task<> WaitForAll(std::vector<Waiter> waiters, tasks::CancellationToken token);

    // Runs the complete waiter, restarting it from scratch each time the reset waiter ends first,
    // until it finishes before the next reset.
    static tasks::Task<> ResetOrCompleteAfterWait(Waiter resetWaiter, Waiter completeWaiter);
    // Cancels the source once the reset waiter ends; its own cancellation ends it quietly.
    static tasks::Task<> CancelAfterWait(Waiter resetWaiter, sys::Ref<tasks::CancellationTokenSource> source);

    // Checks at each per-frame update, from the next one on, until no pop-up is open.
    static tasks::Task<> WaitForNoPopUps(sys::Ref<SceneManagement::PopUpSceneController> popUps,
                                         tasks::CancellationToken token);

private:
    template <class T, class Source>
    static sys::Ref<rx::IObservable<T>> RequireObservable(const sys::Ref<Source>& source) {
        if (!source) {
            throw sys::ArgumentNullException();
        }
        return source;
    }
    // A view of the value's task, not a coroutine awaiting it: a coroutine frame would hold the
    // wait, and the wait its awaiting frame, for ever once the source is gone without a value.
    template <class T> static tasks::Task<> Await(const tasks::Task<T>& task) { return tasks::Task<>(task); }
    static tasks::Task<> Race(std::vector<Waiter> waiters, tasks::CancellationToken outer, bool all);
};

} // namespace Kavo::Onboarding
