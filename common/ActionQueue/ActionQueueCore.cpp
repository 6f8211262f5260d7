/*
 * Shared helpers for action queues: blocking flags derived from other queues, a wait on such a
 * flag, guarded running of a job, and the search for an unused key.
 */
#include "ActionQueue/ActionQueueCore.h"

#include "system/Log.h"

#include <exception>

namespace Kavo::ActionQueues::detail {

// An exception from a subscriber is logged here, so Update still goes on to its second flag.
void SafeSet(rx::ReactiveProperty<bool>& flag, bool value) {
    try {
        flag.SetValue(value);
    } catch (...) {
        sys::Log::CurrentException();
    }
}

tasks::Task<> WaitUntilFalse(sys::Ref<rx::IReadOnlyReactiveProperty<bool>> flag) {
    if (!flag->Value()) {
        co_return;
    }
    tasks::TaskCompletionSource<void> released;
    // The handler's copy of the source completes the task awaited below. TrySetResult allows for
    // the flag turning false more than once.
    auto subscription = flag->Subscribe([released](const bool& blocked) mutable {
        if (!blocked) {
            released.TrySetResult();
        }
    });
    co_await released.Task();
    subscription->Dispose();
}

// Cancellation ends the job quietly and other exceptions are logged; neither reaches the awaiter.
tasks::Task<> RunGuarded(sys::Ref<IActionQueue::IEnqeuedAction<>> job) {
    try {
        co_await job->Run();
    } catch (const sys::OperationCanceledException&) {
    } catch (...) {
        sys::Log::CurrentException();
    }
}

QueueFlags::QueueFlags(const std::vector<sys::Ref<IActionQueue>>& queues,
                       sys::Ref<rx::IReadOnlyReactiveProperty<bool>> external)
    : prioritizedQueues(queues), isQueueBlockedExternal(std::move(external)) {
    auto update = [this](const bool&) { Update(); };
    for (const auto& queue : prioritizedQueues) {
        if (queue) {
            subscriptions_.Add(queue->IsRunning()->Subscribe(update));
        }
    }
    if (isQueueBlockedExternal) {
        subscriptions_.Add(isQueueBlockedExternal->Subscribe(update));
    }
    // Sets the flags even when there is no queue or external flag to subscribe to.
    Update();
}

QueueFlags::~QueueFlags() {
    subscriptions_.Dispose();
}

void QueueFlags::Update() {
    bool anyRunning = false;
    for (const auto& queue : prioritizedQueues) {
        anyRunning = anyRunning || (queue && queue->IsRunning()->Value());
    }
    // Set first, so a listener on isQueueBlocked already sees the new running state.
    SafeSet(*isAnyPrioritizedQueueRunning, anyRunning);
    const bool external = isQueueBlockedExternal && isQueueBlockedExternal->Value();
    SafeSet(*isQueueBlocked, external || anyRunning);
}

float FreeKey(float priority, const std::function<bool(float)>& taken) {
    float key = priority;
    float step = 0.001f;
    while (taken(key)) {
        const float next = key + step;
        // The step was too small for a float of this size. At 100000 neighbouring floats lie about
        // 0.008 apart, so adding 0.001 changes nothing; the step grows to 0.01 and the next try
        // moves on.
        if (next == key) {
            step = step * 10.0f;
        }
        key = next;
    }
    return key;
}

} // namespace Kavo::ActionQueues::detail
