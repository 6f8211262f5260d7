/*
 * Gathers a frame's jobs in a map sorted by key, then appends them, lowest key first, to the deque
 * from which RunNext takes one job at a time. Priority counts only within a batch: a job of
 * priority 1 still waits behind a 9 from an earlier frame.
 */
#include "ActionQueue/SequentialActionQueue.h"

namespace Kavo::ActionQueues {

SequentialActionQueue::SequentialActionQueue() : SequentialActionQueue({}, nullptr) {}

SequentialActionQueue::SequentialActionQueue(
    const std::vector<sys::Ref<IActionQueue>>& prioritizedQueues,
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isQueueBlockedExternal)
    : QueueOver(prioritizedQueues, std::move(isQueueBlockedExternal)) {}

void SequentialActionQueue::EnqueueAction(sys::Ref<IEnqeuedAction<>> action, float priority) {
    auto& frame = state_->enqueuedPrioritizedTasksThisFrame;
    // The map holds one job per key, and emplace would drop a second. Three jobs of priority 5 get
    // about 5, 5.001 and 5.002, so they keep their enqueue order.
    const float key = detail::FreeKey(priority, [&frame](float k) { return frame.contains(k); });
    frame.emplace(key, std::move(action));
    detail::SafeSet(*state_->flags.isEmpty, false);
    if (frame.size() == 1) {
        detail::FrameLoop<SequentialActionQueue>::ResolveAtEndOfFrame(state_).Forget();
    }
}

void SequentialActionQueue::MoveFrameToWaiting(State& state) {
    for (auto& [key, job] : state.enqueuedPrioritizedTasksThisFrame) {
        state.enqueuedTasks.push_back(std::move(job));
    }
}

tasks::Task<> SequentialActionQueue::RunNext(const std::shared_ptr<State>& state) {
    auto job = std::move(state->enqueuedTasks.front());
    state->enqueuedTasks.pop_front();
    return detail::RunGuarded(std::move(job));
}

} // namespace Kavo::ActionQueues
