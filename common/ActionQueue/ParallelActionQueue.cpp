/*
 * Gathers a frame's jobs into groups keyed by priority, then runs the waiting groups from the
 * lowest key up. EnqueueAction fills the frame's map and starts the end-of-frame step; that step
 * calls MoveFrameToWaiting and, unless a run is already on, starts the loop that calls RunNext.
 * Emptied group vectors return to a pool in the shared state, so their storage is reused.
 */
#include "ActionQueue/ParallelActionQueue.h"

namespace Kavo::ActionQueues {

ParallelActionQueue::ParallelActionQueue() : ParallelActionQueue({}, nullptr) {}

ParallelActionQueue::ParallelActionQueue(const std::vector<sys::Ref<IActionQueue>>& prioritizedQueues,
                                         sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isQueueBlockedExternal)
    : QueueOver(prioritizedQueues, std::move(isQueueBlockedExternal)) {}

ParallelActionQueue::Group ParallelActionQueue::GetOrCreateEnqueueActionList(State& state) {
    if (state.enqueueActionListPool.empty()) {
        return {};
    }
    Group list = std::move(state.enqueueActionListPool.back());
    state.enqueueActionListPool.pop_back();
    list.clear();
    return list;
}

void ParallelActionQueue::EnqueueAction(sys::Ref<IEnqeuedAction<>> action, float priority) {
    auto& frame = state_->enqueuedPrioritizedTasksThisFrame;
    auto it = frame.find(priority);
    if (it == frame.end()) {
        it = frame.emplace(priority, GetOrCreateEnqueueActionList(*state_)).first;
    }
    it->second.push_back(std::move(action));
    detail::SafeSet(*state_->flags.isEmpty, false);
    // A second job under the same key makes the group two long, and one under another key makes
    // the map two long; neither starts another end-of-frame step.
    if (frame.size() == 1 && it->second.size() == 1) {
        detail::FrameLoop<ParallelActionQueue>::ResolveAtEndOfFrame(state_).Forget();
    }
}

void ParallelActionQueue::MoveFrameToWaiting(State& state) {
    for (auto& [key, group] : state.enqueuedPrioritizedTasksThisFrame) {
        auto waiting = state.enqueuedTasks.find(key);
        if (waiting == state.enqueuedTasks.end()) {
            state.enqueuedTasks.emplace(key, std::move(group));
        } else {
            // With two jobs still waiting at priority 3, a later frame's job of priority 3 makes
            // that group three long, behind the older two.
            for (auto& job : group) {
                waiting->second.push_back(std::move(job));
            }
            group.clear();
            state.enqueueActionListPool.push_back(std::move(group));
        }
    }
}

tasks::Task<> ParallelActionQueue::RunNext(std::shared_ptr<State> state) {
    auto first = state->enqueuedTasks.begin();
    Group group = std::move(first->second);
    // The group leaves the map before its jobs start, so jobs of the same priority resolved
    // meanwhile form a new group instead of changing the one being walked.
    state->enqueuedTasks.erase(first);
    std::vector<tasks::Task<>> running;
    running.reserve(group.size());
    // Awaiting inside this loop would run the jobs one after another.
    for (auto& job : group) {
        running.push_back(detail::RunGuarded(job));
    }
    for (auto& task : running) {
        co_await task;
    }
    // A job done early may have given its record back, and the record may serve a newer job by
    // now: the group only lets go of it.
    group.clear();
    state->enqueueActionListPool.push_back(std::move(group));
}

} // namespace Kavo::ActionQueues
