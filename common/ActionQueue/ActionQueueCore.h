// What both queues share: the block flags that follow the prioritized queues and the outside flag,
// the running and empty flags, and the frame-loop steps that resolve and run jobs.
#pragma once

#include "ActionQueue/IActionQueue.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Kavo::ActionQueues::detail {

// Writes a flag; an observer that throws is logged and the queue carries on.
void SafeSet(rx::ReactiveProperty<bool>& flag, bool value);

// Completes once `flag` reads false (at once when it already does).
tasks::Task<> WaitUntilFalse(sys::Ref<rx::IReadOnlyReactiveProperty<bool>> flag);

// Runs a job; a job that throws from Run itself is logged, never passed on to the loop.
tasks::Task<> RunGuarded(sys::Ref<IActionQueue::IEnqeuedAction> job);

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

// The first key from `priority` on that `taken` refuses, bumping by 0.001 and growing the step
// tenfold whenever the addition no longer changes the float.
float FreeKey(float priority, const std::function<bool(float)>& taken);

} // namespace Kavo::ActionQueues::detail
