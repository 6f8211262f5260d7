// Runs one job at a time, in the order the frames' batches put them (each batch by priority).
// Held back while the outside flag is set or a prioritized queue runs.
#pragma once

#include "ActionQueue/ActionQueueCore.h"

#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace Kavo::ActionQueues {

class SequentialActionQueue : public IActionQueue {
public:
    SequentialActionQueue();
    // A null outside flag stands for one that is always false.
    SequentialActionQueue(const std::vector<sys::Ref<IActionQueue>>& prioritizedQueues,
                          sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isQueueBlockedExternal);
    SequentialActionQueue(const SequentialActionQueue&) = delete;
    SequentialActionQueue& operator=(const SequentialActionQueue&) = delete;

    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsRunning() override;
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsEmpty() override;

protected:
    void EnqueueAction(sys::Ref<IEnqeuedAction> action, float priority) override;
    detail::JobRecordPools& JobRecords() override;

private:
    struct State {
        State(const std::vector<sys::Ref<IActionQueue>>& queues,
              sys::Ref<rx::IReadOnlyReactiveProperty<bool>> external)
            : flags(queues, std::move(external)) {}
        std::deque<sys::Ref<IEnqeuedAction>> enqueuedTasks;
        std::map<float, sys::Ref<IEnqeuedAction>> enqueuedPrioritizedTasksThisFrame;
        detail::QueueFlags flags;
        // Held with the rest of the state by the run loop, so it outlives every running job.
        detail::JobRecordPools jobRecords;
    };

    friend struct detail::FrameLoop<SequentialActionQueue>;
    static void MoveFrameToWaiting(State& state);
    static tasks::Task<> RunNext(const std::shared_ptr<State>& state);

    std::shared_ptr<State> state_;
};

} // namespace Kavo::ActionQueues
