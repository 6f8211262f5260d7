// Waits on the current player loop: yields to a point of the frame, frame counts, delays and
// per-frame conditions. Each takes an optional token; a cancelled wait ends with
// sys::OperationCanceledException at its next check (at once when the token is already cancelled).
// Creating one when there is no current loop throws InvalidOperationException.
#pragma once

#include "tasks/CancellationToken.h"
#include "tasks/PlayerLoop.h"

#include <coroutine>
#include <cstdint>
#include <functional>

namespace tasks {

// What a delay counts: scaled engine time, unscaled (but capped) engine time, or real time.
enum class DelayType { DeltaTime, UnscaledDeltaTime, Realtime };

namespace detail {

class LoopAwaiter : public LoopWaiter {
public:
    LoopAwaiter(PlayerLoopTiming timing, CancellationToken cancellation)
        : loop_(&PlayerLoop::RequireCurrent()), timing_(timing) {
        token = std::move(cancellation);
    }

    bool await_suspend(std::coroutine_handle<> awaiting) {
        handle = awaiting;
        if (!loop_->Enqueue(timing_, this)) {
            canceled = true;
            return false;
        }
        return true;
    }
    void await_resume() const;

protected:
    // True when the token is already cancelled (the wait then ends at once).
    bool CancelledAtStart() {
        if (token.IsCancellationRequested()) {
            canceled = true;
        }
        return canceled;
    }

    PlayerLoop* loop_;
    PlayerLoopTiming timing_;
};

} // namespace detail

// Resumes at the next run of `timing`: later in this frame when that point has not run yet,
// otherwise in the next frame.
class YieldAwaitable final : public detail::LoopAwaiter {
public:
    using LoopAwaiter::LoopAwaiter;
    bool await_ready() { return CancelledAtStart(); }
    bool Poll(PlayerLoop&) override { return true; }
};

// Resumes at the first run of `timing` in a later frame than the current one.
class NextFrameAwaitable final : public detail::LoopAwaiter {
public:
    NextFrameAwaitable(PlayerLoopTiming timing, CancellationToken cancellation);
    bool await_ready() { return CancelledAtStart(); }
    bool Poll(PlayerLoop& loop) override;

private:
    std::int32_t startFrame_;
};

// Resumes at the first run of `timing` that is at least `frames` frames after the current one
// (0: the next run of `timing`).
class DelayFrameAwaitable final : public detail::LoopAwaiter {
public:
    DelayFrameAwaitable(std::int32_t frames, PlayerLoopTiming timing, CancellationToken cancellation);
    bool await_ready() { return CancelledAtStart(); }
    bool Poll(PlayerLoop& loop) override;

private:
    std::int32_t startFrame_;
    std::int32_t frames_;
};

// Resumes at the first run of `timing` at which `seconds` of the chosen clock have passed since
// the wait began; a zero delay resumes at the next run of `timing`.
class DelayAwaitable final : public detail::LoopAwaiter {
public:
    DelayAwaitable(double seconds, DelayType type, PlayerLoopTiming timing, CancellationToken cancellation);
    bool await_ready() { return CancelledAtStart(); }
    bool Poll(PlayerLoop& loop) override;

private:
    double Clock(const PlayerLoop& loop) const;

    double seconds_;
    DelayType type_;
    double start_;
};

// Checks the predicate at once and then at each run of `timing`; resumes when it returns
// `expected`. An exception of the predicate ends the wait with that exception.
class WaitUntilAwaitable final : public detail::LoopAwaiter {
public:
    WaitUntilAwaitable(std::function<bool()> predicate, bool expected, PlayerLoopTiming timing,
                       CancellationToken cancellation);
    bool await_ready();
    bool Poll(PlayerLoop& loop) override;

private:
    std::function<bool()> predicate_;
    bool expected_;
};

YieldAwaitable Yield(PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {});
YieldAwaitable Yield(CancellationToken token);

NextFrameAwaitable NextFrame(PlayerLoopTiming timing = PlayerLoopTiming::Update,
                             CancellationToken token = {});
NextFrameAwaitable NextFrame(CancellationToken token);

// Throws ArgumentOutOfRangeException for a negative count.
DelayFrameAwaitable DelayFrame(std::int32_t frames, PlayerLoopTiming timing = PlayerLoopTiming::Update,
                               CancellationToken token = {});
DelayFrameAwaitable DelayFrame(std::int32_t frames, CancellationToken token);

// Throws ArgumentOutOfRangeException for a negative or NaN length.
DelayAwaitable Delay(double seconds, DelayType type = DelayType::DeltaTime,
                     PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {});
DelayAwaitable Delay(double seconds, CancellationToken token);
DelayAwaitable Delay(double seconds, DelayType type, CancellationToken token);

// Resumes once the predicate returns true (WaitUntil) or false (WaitWhile).
WaitUntilAwaitable WaitUntil(std::function<bool()> predicate,
                             PlayerLoopTiming timing = PlayerLoopTiming::Update,
                             CancellationToken token = {});
WaitUntilAwaitable WaitUntil(std::function<bool()> predicate, CancellationToken token);
WaitUntilAwaitable WaitWhile(std::function<bool()> predicate,
                             PlayerLoopTiming timing = PlayerLoopTiming::Update,
                             CancellationToken token = {});
WaitUntilAwaitable WaitWhile(std::function<bool()> predicate, CancellationToken token);

} // namespace tasks
