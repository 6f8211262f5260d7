// Coroutine tasks: Task<T> and Task<> (= Task<void>), started at once and resumed on the player loop.
//
// Semantics every caller relies on:
// - Hot: calling a task coroutine runs it synchronously up to its first suspension.
// - Shared: a Task is a reference-counted handle to the task's state; copies share it, so a task can
//   be stored (in maps, fields) and awaited later and by several awaiters.
// - A completed task resumes its awaiters inline, in the order they awaited; awaiting a task that
//   has already completed does not suspend. A coroutine that ends while it was resumed as an awaiter
//   hands its own awaiters to the resumer's loop instead of nesting them, so a long chain of tasks
//   that finish one after another keeps the stack flat; the order is the same as inline.
// - Dropping every handle never stops a running coroutine: its frame owns itself until it ends.
// - An exception thrown in the body is captured into the task. An OperationCanceledException makes
//   the task Canceled, any other exception Faulted. Awaiting rethrows it.
// - A default-constructed Task is a completed one (with a default-constructed result).
//
// Lifetime rules for coroutines (a coroutine outlives the statement that started it):
// - Never write a lambda coroutine with captures: the captures die at the first suspension. Use a
//   named member or free coroutine whose parameters are values.
// - A member coroutine that may outlive its object takes a Ref to the object as a parameter, or
//   checks a lifetime token after each await before touching members. A coroutine that must stop
//   with its owner takes the owner's CancellationToken.
// - Reference parameters (const T&) dangle after the first suspension: take parameters by value.
#pragma once

#include "system/Exceptions.h"
#include "system/Object.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace tasks {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

template <class T = void> class Task;

namespace detail {

// What runs when a task completes: a suspended awaiter or an internal callback.
struct Continuation {
    std::coroutine_handle<> handle;
    std::function<void()> callback;
};

// Resumes an awaiter. Awaiters of coroutines that end during the resumption run from this call's
// loop, in the order inline resumption would give, instead of one stack level deeper each.
void Resume(std::coroutine_handle<> handle);

// Whether `handle` is the coroutine that the innermost Resume is running now.
bool IsResumedCoroutine(std::coroutine_handle<> handle) noexcept;

// The shared state of a task without its result; Task<> uses it directly. It keeps itself alive
// while its continuations run, so callbacks may hold it weakly: a strong hold from a callback it
// stores would keep a task that never ends alive for ever.
class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    virtual ~TaskStateBase() = default;

    TaskStatus Status() const { return status_; }
    bool IsCompleted() const { return status_ != TaskStatus::Pending; }
    const std::exception_ptr& Error() const { return error_; }

    // Runs the continuation at once when already completed.
    void AddContinuation(Continuation continuation);

    // Rethrows the failure of a faulted or canceled task; nothing otherwise.
    void ThrowIfFailed() const;

    bool TrySetSucceeded();
    bool TrySetException(std::exception_ptr error);
    bool TrySetCanceled();
    bool TrySetCanceled(std::exception_ptr cancellation);

    // Logs a failure (not a cancellation) now or when the task fails; at most once.
    void Forget();

    // Set by a coroutine body; applied when the coroutine ends.
    void SetPendingError(std::exception_ptr error) { pendingError_ = std::move(error); }
    // Completes a coroutine's task from what its body left: the pending error or success. With
    // `handOver` the awaiters go to the innermost Resume's loop, which resumes them next.
    void CompleteFromBody(bool handOver = false);

protected:
    // Derived states store their result before calling this.
    bool Complete(TaskStatus status, std::exception_ptr error);

private:
    void RunContinuations();

    bool handOver_ = false;

    TaskStatus status_ = TaskStatus::Pending;
    std::exception_ptr error_;
    std::exception_ptr pendingError_;
    bool forgotten_ = false;
    // Most tasks have one awaiter: keep it inline to save an allocation.
    std::optional<Continuation> first_;
    std::vector<Continuation> more_;
};

template <class T> class TaskState final : public TaskStateBase {
public:
    bool TrySetResult(T value) {
        if (IsCompleted()) {
            return false;
        }
        result_.emplace(std::move(value));
        return Complete(TaskStatus::Succeeded, nullptr);
    }
    // Held until the coroutine ends.
    void SetPendingResult(T value) { result_.emplace(std::move(value)); }
    const T& Result() const { return *result_; }

private:
    std::optional<T> result_;
};

template <class T> using StateOf = std::conditional_t<std::is_void_v<T>, TaskStateBase, TaskState<T>>;

template <class T> class Promise;

template <class T> struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Promise<T>> handle) noexcept {
        // Free the frame (its parameters included) before the awaiters continue.
        auto state = std::move(handle.promise().state);
        const bool handOver = IsResumedCoroutine(handle);
        handle.destroy();
        state->CompleteFromBody(handOver);
    }
    void await_resume() const noexcept {}
};

// Task coroutine frames alive now (single-threaded, as the loop is).
inline std::int64_t& LiveTaskFrames() {
    static std::int64_t count = 0;
    return count;
}

template <class T> class PromiseBase {
public:
    PromiseBase() { ++LiveTaskFrames(); }
    ~PromiseBase() { --LiveTaskFrames(); }
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    std::shared_ptr<StateOf<T>> state = std::make_shared<StateOf<T>>();

    Task<T> get_return_object();
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter<T> final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { state->SetPendingError(std::current_exception()); }
};

template <class T> class Promise final : public PromiseBase<T> {
public:
    template <class U = T>
    requires std::is_convertible_v<U&&, T>
    void return_value(U&& value) { this->state->SetPendingResult(T(std::forward<U>(value))); }
};

template <> class Promise<void> final : public PromiseBase<void> {
public:
    void return_void() const noexcept {}
};

template <class T> struct TaskAwaiter {
    std::shared_ptr<StateOf<T>> state;

    bool await_ready() const noexcept { return !state || state->IsCompleted(); }
    void await_suspend(std::coroutine_handle<> awaiter) const {
        state->AddContinuation(Continuation{awaiter, {}});
    }
    T await_resume() const {
        if constexpr (std::is_void_v<T>) {
            if (state) {
                state->ThrowIfFailed();
            }
        } else {
            if (!state) {
                return T{};
            }
            state->ThrowIfFailed();
            return state->Result();
        }
    }
};

} // namespace detail

// Task coroutines whose frames are alive (running or suspended), for tests that check that
// nothing of a disposed owner keeps running.
inline std::int64_t LiveTaskCount() {
    return detail::LiveTaskFrames();
}

// A handle to a running or completed task; see the file comment for its semantics.
template <class T> class Task {
public:
    using promise_type = detail::Promise<T>;
    using ValueType = T;

    Task() = default;
    explicit Task(std::shared_ptr<detail::StateOf<T>> state) : state_(std::move(state)) {}

    // Task<> can view any task, sharing its state.
    template <class U>
    requires(std::is_void_v<T> && !std::is_void_v<U>) Task(const Task<U>& other) : state_(other.State()) {}

    template <class V = T>
    requires(!std::is_void_v<V>) static Task FromResult(std::type_identity_t<V> value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetResult(std::move(value));
        return Task(std::move(state));
    }
    static Task CompletedTask() requires std::is_void_v<T> { return Task(NewCompletedState()); }
    static Task FromException(std::exception_ptr error) {
        auto state = std::make_shared<detail::StateOf<T>>();
        state->TrySetException(std::move(error));
        return Task(std::move(state));
    }
    template <class E>
    requires std::is_base_of_v<std::exception, E>
    static Task FromException(E error) { return FromException(std::make_exception_ptr(std::move(error))); }
    static Task FromCanceled() {
        auto state = std::make_shared<detail::StateOf<T>>();
        state->TrySetCanceled();
        return Task(std::move(state));
    }

    TaskStatus Status() const { return state_ ? state_->Status() : TaskStatus::Succeeded; }
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

    // The failure of a faulted or canceled task; null otherwise.
    std::exception_ptr Exception() const { return state_ ? state_->Error() : nullptr; }

    // The result of a succeeded task. A failed task rethrows its failure; a pending one throws
    // InvalidOperationException (nothing blocks here).
    template <class V = T>
    requires(!std::is_void_v<V>) const V& Result() const {
        if (!state_) {
            static const V empty{};
            return empty;
        }
        CheckCompleted();
        state_->ThrowIfFailed();
        return state_->Result();
    }
    // Rethrows the failure of a completed task (the void counterpart of Result).
    void GetResult() const {
        if (state_) {
            CheckCompleted();
            state_->ThrowIfFailed();
        }
    }

    // Lets the task run unobserved: a failure is logged at the exception level (a cancellation is
    // not a failure and is not logged).
    void Forget() const {
        if (state_) {
            state_->Forget();
        }
    }

    detail::TaskAwaiter<T> operator co_await() const noexcept { return {state_}; }

    // Tasks compare by identity; every default-constructed Task equals every other.
    friend bool operator==(const Task& a, const Task& b) { return a.state_ == b.state_; }

    const std::shared_ptr<detail::StateOf<T>>& State() const { return state_; }

private:
    static std::shared_ptr<detail::TaskStateBase> NewCompletedState() {
        auto state = std::make_shared<detail::TaskStateBase>();
        state->TrySetSucceeded();
        return state;
    }
    void CheckCompleted() const {
        if (!state_->IsCompleted()) {
            throw sys::InvalidOperationException("The task has not completed yet.");
        }
    }

    std::shared_ptr<detail::StateOf<T>> state_;
};

template <class T> Task<T> detail::PromiseBase<T>::get_return_object() {
    return Task<T>(state);
}

} // namespace tasks
