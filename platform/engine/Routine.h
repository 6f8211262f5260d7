// Step routines: coroutines owned by a component (the original engine's coroutines). A routine
// runs at once up to its first wait and may wait on anything awaitable: a frame
// (tasks::NextFrame()), a delay (tasks::Delay(s)), a task, a tween's end, another routine's
// Completion(). It ends when its body returns, when stopped, or when its object is deactivated
// or destroyed; the waits it was in are then simply never resumed into it.
//
//   engine::Routine Blink(int times) { for (int i = 0; i < times; ++i) co_await tasks::Delay(0.5); }
//   auto handle = StartRoutine(Blink(3));
//
// A member routine may use `this` freely: its frame is destroyed before its component is.
#pragma once

#include "engine/Behaviour.h"
#include "tasks/Task.h"
#include "tasks/TaskCompletionSource.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class RoutineState;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    // A routine that was never started is dropped with its frame.
    ~Routine() {
        if (handle_) {
            handle_.destroy();
        }
    }

    template <class A> struct Awaiter;

    // Routine frames alive now (started or not), for tests that check that nothing of a destroyed
    // owner keeps running.
    static std::int64_t LiveCount() { return LiveFrames(); }

    struct promise_type {
        promise_type() { ++LiveFrames(); }
        ~promise_type() { --LiveFrames(); }
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;

        RoutineState* state = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        template <class A> Awaiter<std::remove_cvref_t<A>> await_transform(A&& awaitable) {
            return Awaiter<std::remove_cvref_t<A>>{std::forward<A>(awaitable), state};
        }

        std::exception_ptr error;
    };

    template <class A> struct Awaiter {
        A awaitable;
        RoutineState* state;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<>);
        void await_resume();
    };

private:
    static std::int64_t& LiveFrames() {
        static std::int64_t count = 0;
        return count;
    }
    friend class Behaviour;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle Release() { return std::exchange(handle_, {}); }
    Handle handle_;
};

// A started routine; the handle StartRoutine returns.
class RoutineState final : public sys::Object, public std::enable_shared_from_this<RoutineState> {
public:
    RoutineState(Behaviour* owner, Routine::Handle handle);
    ~RoutineState() override;

    bool IsRunning() const { return !finished_; }
    // Completes when the routine ends, however it ends.
    tasks::Task<> Completion() const { return done_.Task(); }

    // For the awaiters of Routine.
    void BeginAwait() {
        inSuspend_ = true;
        completedInline_ = false;
    }
    // True when the routine must stay suspended.
    bool EndAwait() {
        inSuspend_ = false;
        return !completedInline_ || stopped_;
    }
    bool Stopped() const { return stopped_; }
    void OnAwaitDone();
    void SetAwaitError(std::exception_ptr e) { awaitError_ = std::move(e); }
    void RethrowAwaitError() {
        if (awaitError_) {
            std::rethrow_exception(std::exchange(awaitError_, nullptr));
        }
    }

private:
    friend class Behaviour;
    void Resume();
    void Stop();
    void Finish();

    Behaviour* owner_;
    Routine::Handle handle_;
    bool stopped_ = false;
    bool running_ = false;
    bool finished_ = false;
    bool inSuspend_ = false;
    bool completedInline_ = false;
    std::exception_ptr awaitError_;
    tasks::TaskCompletionSource<> done_;
};

namespace detail {
// Awaits `awaitable` on the routine's behalf, so that the routine's own frame is never handed to
// anything that could resume it after it was stopped.
template <class A> tasks::Task<> DriveRoutineAwait(std::shared_ptr<RoutineState> state, A awaitable) {
    try {
        co_await std::move(awaitable);
    } catch (...) {
        state->SetAwaitError(std::current_exception());
    }
    state->OnAwaitDone();
}
} // namespace detail

template <class A> bool Routine::Awaiter<A>::await_suspend(std::coroutine_handle<>) {
    if (state->Stopped()) {
        return true;
    }
    state->BeginAwait();
    detail::DriveRoutineAwait<A>(state->shared_from_this(), std::move(awaitable));
    return state->EndAwait();
}

template <class A> void Routine::Awaiter<A>::await_resume() {
    state->RethrowAwaitError();
}

} // namespace engine
