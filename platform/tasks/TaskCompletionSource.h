// A task completed by hand: the first completion wins, and completing resumes the task's awaiters
// inline. Copies share one task.
#pragma once

#include "system/Exceptions.h"
#include "system/Object.h"
#include "tasks/Task.h"

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace tasks {

// Completion calls go straight to the shared task state, which runs the stored continuations
// before the call returns. Code after a completing call therefore runs once those awaiters have
// had their turn, and may see what they changed.
template <class T = void> class TaskCompletionSource : public sys::Object {
public:
    TaskCompletionSource() : state_(std::make_shared<detail::StateOf<T>>()) {}

    // The return type is qualified because inside this class the plain name Task means this
    // method.
    tasks::Task<T> Task() const { return tasks::Task<T>(state_); }

    // The parameter takes no part in deduction, so V stays T and the argument converts to it.
    template <class V = T>
    requires(!std::is_void_v<V>) bool TrySetResult(std::type_identity_t<V> value) {
        return state_->TrySetResult(std::move(value));
    }
    template <class V = T>
    requires std::is_void_v<V>
    bool TrySetResult() { return state_->TrySetSucceeded(); }
    // A null error throws ArgumentNullException, even after completion; an
    // OperationCanceledException ends the task as Canceled, not Faulted.
    bool TrySetException(std::exception_ptr error) { return state_->TrySetException(std::move(error)); }
    template <class E>
    requires std::is_base_of_v<std::exception, E>
    bool TrySetException(E error) { return TrySetException(std::make_exception_ptr(std::move(error))); }
    bool TrySetCanceled() { return state_->TrySetCanceled(); }

    // As the Try forms, but completing twice throws InvalidOperationException.
    template <class V = T>
    requires(!std::is_void_v<V>) void SetResult(std::type_identity_t<V> value) {
        Check(TrySetResult(std::move(value)));
    }
    template <class V = T>
    requires std::is_void_v<V>
    void SetResult() { Check(TrySetResult()); }
    void SetException(std::exception_ptr error) { Check(TrySetException(std::move(error))); }
    template <class E>
    requires std::is_base_of_v<std::exception, E>
    void SetException(E error) { Check(TrySetException(std::move(error))); }
    void SetCanceled() { Check(TrySetCanceled()); }

    bool IsCompleted() const { return state_->IsCompleted(); }

private:
    // Runs after the attempt, so a throw here leaves the first outcome untouched.
    static void Check(bool completed) {
        if (!completed) {
            throw sys::InvalidOperationException(
                "An attempt was made to transition a task to a final state when it had already completed.");
        }
    }

    std::shared_ptr<detail::StateOf<T>> state_;
};

} // namespace tasks
