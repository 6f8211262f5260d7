// Combinators over tasks. The list is copied; the tasks keep running whatever the combined task does.
// WhenAll completes at once for an empty list, with the results in list order once all succeeded,
// and fails (or is cancelled) as soon as one task fails (or is cancelled), leaving the others
// running unobserved. WhenAny completes with the index of the first task to complete, and fails
// when that task failed; an empty list is an ArgumentException.
#pragma once

#include "system/Exceptions.h"
#include "tasks/Task.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tasks {

namespace detail {

// Forwards the failure of `from` to `to`; false when `from` succeeded.
inline bool ForwardFailure(const TaskStateBase& from, TaskStateBase& to) {
    if (from.Status() == TaskStatus::Canceled) {
        to.TrySetCanceled(from.Error());
        return true;
    }
    if (from.Status() == TaskStatus::Faulted) {
        to.TrySetException(from.Error());
        return true;
    }
    return false;
}

template <class T> struct WhenAllState {
    std::shared_ptr<StateOf<std::vector<T>>> result = std::make_shared<StateOf<std::vector<T>>>();
    std::vector<std::optional<T>> values;
    std::size_t remaining = 0;
};

struct WhenAllVoidState {
    std::shared_ptr<TaskStateBase> result = std::make_shared<TaskStateBase>();
    std::size_t remaining = 0;
};

[[noreturn]] inline void ThrowNoTasks() {
    throw sys::ArgumentException("The tasks argument contains no tasks.");
}

} // namespace detail

template <class T> struct WhenAnyResult {
    std::int32_t index = 0;
    T result{};
};

template <class T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    if (tasks.empty()) {
        return Task<std::vector<T>>::FromResult({});
    }
    auto all = std::make_shared<detail::WhenAllState<T>>();
    all->values.resize(tasks.size());
    all->remaining = tasks.size();
    Task<std::vector<T>> combined(all->result);
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        auto state = tasks[i].State();
        if (!state) {
            all->values[i].emplace();
            if (--all->remaining == 0) {
                std::vector<T> results;
                for (auto& value : all->values) {
                    results.push_back(std::move(*value));
                }
                all->result->TrySetResult(std::move(results));
            }
            continue;
        }
        // Held weakly, so a task that never ends is not kept alive by its own callback; a state
        // keeps itself alive while it runs its callbacks.
        std::weak_ptr<detail::TaskState<T>> weak = state;
        state->AddContinuation(detail::Continuation{{}, [all, weak, i] {
                                                        const auto done = weak.lock();
                                                        if (!done || all->result->IsCompleted()) {
                                                            return;
                                                        }
                                                        if (detail::ForwardFailure(*done, *all->result)) {
                                                            return;
                                                        }
                                                        all->values[i].emplace(done->Result());
                                                        if (--all->remaining > 0) {
                                                            return;
                                                        }
                                                        std::vector<T> results;
                                                        results.reserve(all->values.size());
                                                        for (auto& value : all->values) {
                                                            results.push_back(std::move(*value));
                                                        }
                                                        all->result->TrySetResult(std::move(results));
                                                    }});
        if (all->result->IsCompleted()) {
            break;
        }
    }
    return combined;
}

Task<> WhenAll(std::vector<Task<>> tasks);

template <class T>
requires(!std::is_void_v<T>) Task<WhenAnyResult<T>> WhenAny(std::vector<Task<T>> tasks) {
    if (tasks.empty()) {
        detail::ThrowNoTasks();
    }
    auto result = std::make_shared<detail::TaskState<WhenAnyResult<T>>>();
    Task<WhenAnyResult<T>> combined(result);
    for (std::size_t i = 0; i < tasks.size() && !result->IsCompleted(); ++i) {
        auto state = tasks[i].State();
        if (!state) {
            result->TrySetResult(WhenAnyResult<T>{static_cast<std::int32_t>(i), T{}});
            break;
        }
        std::weak_ptr<detail::TaskState<T>> weak = state;
        state->AddContinuation(detail::Continuation{
            {}, [result, weak, i] {
                const auto done = weak.lock();
                if (!done || result->IsCompleted()) {
                    return;
                }
                if (!detail::ForwardFailure(*done, *result)) {
                    result->TrySetResult(WhenAnyResult<T>{static_cast<std::int32_t>(i), done->Result()});
                }
            }});
    }
    return combined;
}

Task<std::int32_t> WhenAny(std::vector<Task<>> tasks);

} // namespace tasks
