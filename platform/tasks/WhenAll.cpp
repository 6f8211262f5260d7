/*
 * Combines tasks without results by attaching a callback to the state of each input; the callbacks
 * settle one shared combined state. An input that has already completed runs its callback inside
 * AddContinuation, so the combined task may be settled while the loop is still attaching, and both
 * loops stop when it is. Callbacks that fire later find it completed and return.
 */
#include "tasks/WhenAll.h"

namespace tasks {

Task<> WhenAll(std::vector<Task<>> tasks) {
    auto all = std::make_shared<detail::WhenAllVoidState>();
    Task<> combined(all->result);
    // With one finished task and one without state, the count goes 3, 2, 1 in the loop and reaches
    // 0 after it; an empty list goes from 1 to 0.
    all->remaining = tasks.size() + 1;
    for (auto& task : tasks) {
        auto state = task.State();
        if (!state) {
            --all->remaining;
            continue;
        }
        std::weak_ptr<detail::TaskStateBase> weak = state;
        state->AddContinuation(detail::Continuation{{}, [all, weak] {
                                                        const auto done = weak.lock();
                                                        if (!done || all->result->IsCompleted()) {
                                                            return;
                                                        }
                                                        // A failure short-circuits the decrement, so the
                                                        // count cannot reach zero once an input has failed.
                                                        if (!detail::ForwardFailure(*done, *all->result) &&
                                                            --all->remaining == 0) {
                                                            all->result->TrySetSucceeded();
                                                        }
                                                    }});
        // Only a failure or cancellation can have settled it here, since the extra count rules out
        // success.
        if (all->result->IsCompleted()) {
            return combined;
        }
    }
    // The extra count keeps the task pending until every continuation is in place.
    if (--all->remaining == 0) {
        all->result->TrySetSucceeded();
    }
    return combined;
}

Task<std::int32_t> WhenAny(std::vector<Task<>> tasks) {
    if (tasks.empty()) {
        detail::ThrowNoTasks();
    }
    auto result = std::make_shared<detail::TaskState<std::int32_t>>();
    Task<std::int32_t> combined(result);
    // Among inputs that are already complete the lowest index wins: pending, done, done gives 1.
    for (std::size_t i = 0; i < tasks.size() && !result->IsCompleted(); ++i) {
        auto state = tasks[i].State();
        if (!state) {
            result->TrySetResult(static_cast<std::int32_t>(i));
            break;
        }
        std::weak_ptr<detail::TaskStateBase> weak = state;
        state->AddContinuation(detail::Continuation{{}, [result, weak, i] {
                                                        const auto done = weak.lock();
                                                        if (!done || result->IsCompleted()) {
                                                            return;
                                                        }
                                                        if (!detail::ForwardFailure(*done, *result)) {
                                                            result->TrySetResult(
                                                                static_cast<std::int32_t>(i));
                                                        }
                                                    }});
    }
    return combined;
}

} // namespace tasks
