#include "ActionQueue/SequentialActionQueue.h"

#include "tasks/Awaitables.h"

namespace Kavo::ActionQueues {

SequentialActionQueue::SequentialActionQueue() : SequentialActionQueue({}, nullptr) {}

SequentialActionQueue::SequentialActionQueue(
    const std::vector<sys::Ref<IActionQueue>>& prioritizedQueues,
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isQueueBlockedExternal)
    : state_(std::make_shared<State>(prioritizedQueues, std::move(isQueueBlockedExternal))) {}

sys::Ref<rx::IReadOnlyReactiveProperty<bool>> SequentialActionQueue::IsRunning() {
    return state_->flags.isRunning;
}

sys::Ref<rx::IReadOnlyReactiveProperty<bool>> SequentialActionQueue::IsEmpty() {
    return state_->flags.isEmpty;
}

void SequentialActionQueue::EnqueueAction(sys::Ref<IEnqeuedAction> action, float priority) {
    auto& frame = state_->enqueuedPrioritizedTasksThisFrame;
    const float key = detail::FreeKey(priority, [&frame](float k) { return frame.contains(k); });
    frame.emplace(key, std::move(action));
    detail::SafeSet(*state_->flags.isEmpty, false);
    if (frame.size() == 1) {
        ResolveAtEndOfFrame(state_).Forget();
    }
}

tasks::Task<> SequentialActionQueue::ResolveAtEndOfFrame(std::shared_ptr<State> state) {
    co_await tasks::Yield(tasks::PlayerLoopTiming::PostLateUpdate);
    ResolvePrioritizedTasksThisFrame(state);
}

void SequentialActionQueue::ResolvePrioritizedTasksThisFrame(const std::shared_ptr<State>& state) {
    for (auto& [key, job] : state->enqueuedPrioritizedTasksThisFrame) {
        state->enqueuedTasks.push_back(std::move(job));
    }
    state->enqueuedPrioritizedTasksThisFrame.clear();
    if (!state->flags.isRunning->Value()) {
        detail::SafeSet(*state->flags.isRunning, true);
        RunNextTask(state).Forget();
    }
}

tasks::Task<> SequentialActionQueue::RunNextTask(std::shared_ptr<State> state) {
    auto& flags = state->flags;
    while (true) {
        if (state->enqueuedTasks.empty()) {
            detail::SafeSet(*flags.isRunning, false);
            detail::SafeSet(*flags.isEmpty, state->enqueuedPrioritizedTasksThisFrame.empty());
            co_return;
        }
        detail::SafeSet(*flags.isEmpty, false);
        if (flags.isQueueBlocked->Value()) {
            co_await detail::WaitUntilFalse(flags.isQueueBlocked);
            // The wait may end inside the flag's notification; the queue may have changed.
            if (state->enqueuedTasks.empty()) {
                continue;
            }
        }
        auto job = std::move(state->enqueuedTasks.front());
        state->enqueuedTasks.pop_front();
        co_await detail::RunGuarded(std::move(job));
    }
}

} // namespace Kavo::ActionQueues
