// Runs the jobs of one priority together as a group, the waiting groups ordered by priority
// across frames; the next group starts once every job of the current one is done.
#pragma once

#include "ActionQueue/ActionQueueCore.h"

#include <map>
#include <memory>
#include <vector>

namespace Kavo::ActionQueues {

class ParallelActionQueue : public IActionQueue {
public:
    ParallelActionQueue();
    // A null outside flag stands for one that is always false.
    ParallelActionQueue(const std::vector<sys::Ref<IActionQueue>>& prioritizedQueues,
                        sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isQueueBlockedExternal);
    ParallelActionQueue(const ParallelActionQueue&) = delete;
    ParallelActionQueue& operator=(const ParallelActionQueue&) = delete;

    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsRunning() override;
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsEmpty() override;

protected:
    void EnqueueAction(sys::Ref<IEnqeuedAction> action, float priority) override;
    detail::JobRecordPools& JobRecords() override;

private:
    using Group = std::vector<sys::Ref<IEnqeuedAction>>;
    struct State {
        State(const std::vector<sys::Ref<IActionQueue>>& queues,
              sys::Ref<rx::IReadOnlyReactiveProperty<bool>> external)
            : flags(queues, std::move(external)) {}
        // A frame's group whose priority is still waiting from an earlier frame joins that group.
        std::map<float, Group> enqueuedTasks;
        std::map<float, Group> enqueuedPrioritizedTasksThisFrame;
        std::vector<Group> enqueueActionListPool;
        detail::QueueFlags flags;
        // Held with the rest of the state by the run loop, so it outlives every running job.
        detail::JobRecordPools jobRecords;
    };

    static Group GetOrCreateEnqueueActionList(State& state);
    friend struct detail::FrameLoop<ParallelActionQueue>;
    static void MoveFrameToWaiting(State& state);
    static tasks::Task<> RunNext(std::shared_ptr<State> state);

    std::shared_ptr<State> state_;
};

} // namespace Kavo::ActionQueues
