// Runs the jobs of one priority together as a group, the waiting groups ordered by priority
// across frames; the next group starts once every job of the current one is done.
#pragma once

#include "ActionQueue/ActionQueueCore.h"

#include <map>
#include <memory>
#include <vector>

namespace Kavo::ActionQueues {

namespace detail {
struct ParallelQueueState : QueueState {
    using Group = std::vector<sys::Ref<IActionQueue::IEnqeuedAction<>>>;
    using QueueState::QueueState;
    // A frame's group whose priority is still waiting from an earlier frame joins that group.
    std::map<float, Group> enqueuedTasks;
    std::map<float, Group> enqueuedPrioritizedTasksThisFrame;
    std::vector<Group> enqueueActionListPool;
};
} // namespace detail

class ParallelActionQueue : public detail::QueueOver<detail::ParallelQueueState> {
public:
    ParallelActionQueue();
    // A null outside flag stands for one that is always false.
    ParallelActionQueue(const std::vector<sys::Ref<IActionQueue>>& prioritizedQueues,
                        sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isQueueBlockedExternal);
    ParallelActionQueue(const ParallelActionQueue&) = delete;
    ParallelActionQueue& operator=(const ParallelActionQueue&) = delete;

protected:
    void EnqueueAction(sys::Ref<IEnqeuedAction<>> action, float priority) override;

private:
    using State = detail::ParallelQueueState;
    using Group = State::Group;
    static Group GetOrCreateEnqueueActionList(State& state);
    friend struct detail::FrameLoop<ParallelActionQueue>;
    static void MoveFrameToWaiting(State& state);
    static tasks::Task<> RunNext(std::shared_ptr<State> state);
};

} // namespace Kavo::ActionQueues
