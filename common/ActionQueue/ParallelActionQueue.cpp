#include "ActionQueue/ParallelActionQueue.h"

#include "tasks/Awaitables.h"

namespace Kavo::ActionQueues {

ParallelActionQueue::ParallelActionQueue() : ParallelActionQueue({}, nullptr) {}

ParallelActionQueue::ParallelActionQueue(const std::vector<sys::Ref<IActionQueue>>& prioritizedQueues,
                                         sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isQueueBlockedExternal)
    : state_(std::make_shared<State>(prioritizedQueues, std::move(isQueueBlockedExternal))) {}

sys::Ref<rx::IReadOnlyReactiveProperty<bool>> ParallelActionQueue::IsRunning() {
    return state_->flags.isRunning;
}

sys::Ref<rx::IReadOnlyReactiveProperty<bool>> ParallelActionQueue::IsEmpty() {
    return state_->flags.isEmpty;
}

ParallelActionQueue::Group ParallelActionQueue::GetOrCreateEnqueueActionList(State& state) {
    if (state.enqueueActionListPool.empty()) {
        return {};
    }
    Group list = std::move(state.enqueueActionListPool.back());
    state.enqueueActionListPool.pop_back();
    list.clear();
    return list;
}

void ParallelActionQueue::EnqueueAction(sys::Ref<IEnqeuedAction> action, float priority) {
    auto& frame = state_->enqueuedPrioritizedTasksThisFrame;
    auto it = frame.find(priority);
    if (it == frame.end()) {
        it = frame.emplace(priority, GetOrCreateEnqueueActionList(*state_)).first;
    }
    it->second.push_back(std::move(action));
    detail::SafeSet(*state_->flags.isEmpty, false);
    if (frame.size() == 1 && it->second.size() == 1) {
        ResolveAtEndOfFrame(state_).Forget();
    }
}

tasks::Task<> ParallelActionQueue::ResolveAtEndOfFrame(std::shared_ptr<State> state) {
    co_await tasks::Yield(tasks::PlayerLoopTiming::PostLateUpdate);
    ResolvePrioritizedTasksThisFrame(state);
}

void ParallelActionQueue::ResolvePrioritizedTasksThisFrame(const std::shared_ptr<State>& state) {
    for (auto& [key, group] : state->enqueuedPrioritizedTasksThisFrame) {
        auto waiting = state->enqueuedTasks.find(key);
        if (waiting == state->enqueuedTasks.end()) {
            state->enqueuedTasks.emplace(key, std::move(group));
        } else {
            for (auto& job : group) {
                waiting->second.push_back(std::move(job));
            }
            group.clear();
            state->enqueueActionListPool.push_back(std::move(group));
        }
    }
    state->enqueuedPrioritizedTasksThisFrame.clear();
    if (!state->flags.isRunning->Value()) {
        detail::SafeSet(*state->flags.isRunning, true);
        RunNextTask(state).Forget();
    }
}

tasks::Task<> ParallelActionQueue::RunNextTask(std::shared_ptr<State> state) {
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
            if (state->enqueuedTasks.empty()) {
                continue;
            }
        }
        auto first = state->enqueuedTasks.begin();
        Group group = std::move(first->second);
        state->enqueuedTasks.erase(first);
        std::vector<tasks::Task<>> running;
        running.reserve(group.size());
        for (auto& job : group) {
            running.push_back(detail::RunGuarded(job));
        }
        for (auto& task : running) {
            co_await task;
        }
        group.clear();
        state->enqueueActionListPool.push_back(std::move(group));
    }
}

} // namespace Kavo::ActionQueues
