// What both queues share: the block flags that follow the prioritized queues and the outside flag,
// the running and empty flags, and the frame-loop steps that resolve and run jobs.
#pragma once

#include "ActionQueue/IActionQueue.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "tasks/Awaitables.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Kavo::ActionQueues::detail {

// Writes a flag; an observer that throws is logged and the queue carries on.
void SafeSet(rx::ReactiveProperty<bool>& flag, bool value);

// Completes once `flag` reads false (at once when it already does).
tasks::Task<> WaitUntilFalse(sys::Ref<rx::IReadOnlyReactiveProperty<bool>> flag);

// Runs a job; a job that throws from Run itself is logged, never passed on to the loop.
tasks::Task<> RunGuarded(sys::Ref<IActionQueue::IEnqeuedAction<>> job);

struct QueueFlags {
    QueueFlags(const std::vector<sys::Ref<IActionQueue>>& prioritizedQueues,
               sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isQueueBlockedExternal);
    ~QueueFlags();
    QueueFlags(const QueueFlags&) = delete;
    QueueFlags& operator=(const QueueFlags&) = delete;

    std::vector<sys::Ref<IActionQueue>> prioritizedQueues;
    sys::Ref<rx::ReactiveProperty<bool>> isAnyPrioritizedQueueRunning =
        sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isQueueBlockedExternal;
    sys::Ref<rx::ReactiveProperty<bool>> isQueueBlocked = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    sys::Ref<rx::ReactiveProperty<bool>> isRunning = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    sys::Ref<rx::ReactiveProperty<bool>> isEmpty = sys::MakeRef<rx::ReactiveProperty<bool>>(true);

private:
    void Update();
    rx::CompositeDisposable subscriptions_;
};

// The state both queues keep beside their job containers. The run loop holds the whole state,
// so the flags and the spare job records outlive every running job, even a dropped queue's.
struct QueueState {
    QueueState(const std::vector<sys::Ref<IActionQueue>>& prioritizedQueues,
               sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isQueueBlockedExternal)
        : flags(prioritizedQueues, std::move(isQueueBlockedExternal)) {}

    QueueFlags flags;
    JobRecordPools jobRecords;
};

// A queue over its shared `State` (a QueueState with the queue's job containers): the flags it
// publishes and the job records it lends.
template <class State> class QueueOver : public IActionQueue {
public:
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsRunning() override { return state_->flags.isRunning; }
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsEmpty() override { return state_->flags.isEmpty; }

protected:
    // A null outside flag stands for one that is always false.
    QueueOver(const std::vector<sys::Ref<IActionQueue>>& prioritizedQueues,
              sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isQueueBlockedExternal)
        : state_(std::make_shared<State>(prioritizedQueues, std::move(isQueueBlockedExternal))) {}

    JobRecordPools& JobRecords() override { return state_->jobRecords; }

    std::shared_ptr<State> state_;
};

// The frame loop both queues run. `Queue::State` holds `flags`, `enqueuedTasks` and
// `enqueuedPrioritizedTasksThisFrame`; the queue gives the two steps that differ:
// `MoveFrameToWaiting(State&)` hands the frame's batch to the waiting jobs, and
// `RunNext(std::shared_ptr<State>)` takes the next waiting job or group and completes when it is done.
template <class Queue> struct FrameLoop {
    using State = typename Queue::State;

    static tasks::Task<> ResolveAtEndOfFrame(std::shared_ptr<State> state) {
        co_await tasks::Yield(tasks::PlayerLoopTiming::PostLateUpdate);
        ResolvePrioritizedTasksThisFrame(state);
    }

    static void ResolvePrioritizedTasksThisFrame(const std::shared_ptr<State>& state) {
        Queue::MoveFrameToWaiting(*state);
        state->enqueuedPrioritizedTasksThisFrame.clear();
        if (!state->flags.isRunning->Value()) {
            SafeSet(*state->flags.isRunning, true);
            RunNextTask(state).Forget();
        }
    }

    static tasks::Task<> RunNextTask(std::shared_ptr<State> state) {
        auto& flags = state->flags;
        while (true) {
            if (state->enqueuedTasks.empty()) {
                SafeSet(*flags.isRunning, false);
                SafeSet(*flags.isEmpty, state->enqueuedPrioritizedTasksThisFrame.empty());
                co_return;
            }
            SafeSet(*flags.isEmpty, false);
            if (flags.isQueueBlocked->Value()) {
                co_await WaitUntilFalse(flags.isQueueBlocked);
                // The wait may end inside the flag's notification; the queue may have changed.
                if (state->enqueuedTasks.empty()) {
                    continue;
                }
            }
            co_await Queue::RunNext(state);
        }
    }
};

// The first key from `priority` on that `taken` refuses, bumping by 0.001 and growing the step
// tenfold whenever the addition no longer changes the float.
float FreeKey(float priority, const std::function<bool(float)>& taken);

} // namespace Kavo::ActionQueues::detail
