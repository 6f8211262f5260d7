// Runs one job at a time, in the order the frames' batches put them (each batch by priority).
// Held back while the outside flag is set or a prioritized queue runs.
#pragma once

#include "ActionQueue/ActionQueueCore.h"

#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace Kavo::ActionQueues {

namespace detail {
struct SequentialQueueState : QueueState {
    using QueueState::QueueState;
    std::deque<sys::Ref<IActionQueue::IEnqeuedAction<>>> enqueuedTasks;
    std::map<float, sys::Ref<IActionQueue::IEnqeuedAction<>>> enqueuedPrioritizedTasksThisFrame;
};
} // namespace detail

class SequentialActionQueue : public detail::QueueOver<detail::SequentialQueueState> {
public:
    SequentialActionQueue();
    // A null outside flag stands for one that is always false.
    SequentialActionQueue(const std::vector<sys::Ref<IActionQueue>>& prioritizedQueues,
                          sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isQueueBlockedExternal);
    SequentialActionQueue(const SequentialActionQueue&) = delete;
    SequentialActionQueue& operator=(const SequentialActionQueue&) = delete;

protected:
    void EnqueueAction(sys::Ref<IEnqeuedAction<>> action, float priority) override;

private:
    using State = detail::SequentialQueueState;
    friend struct detail::FrameLoop<SequentialActionQueue>;
    static void MoveFrameToWaiting(State& state);
    static tasks::Task<> RunNext(const std::shared_ptr<State>& state);
};

} // namespace Kavo::ActionQueues
