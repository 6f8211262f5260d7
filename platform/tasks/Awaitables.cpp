/*
 * Implements waits on the player loop for frames, for time or for a condition. The factory
 * functions at the end choose timing and defaults and build an awaitable, whose constructor
 * records its starting frame, its clock reading or its predicate. Poll then reports whether the
 * wait is over, and await_resume turns a stored error or a cancellation into an exception.
 */
#include "tasks/Awaitables.h"

#include "system/Exceptions.h"

#include <cmath>

namespace tasks {

void detail::LoopAwaiter::await_resume() const {
    // The error is tested first, so it wins when a cancellation is recorded as well.
    if (error) {
        std::rethrow_exception(error);
    }
    if (canceled) {
        throw sys::OperationCanceledException();
    }
}

// The start frame is read when the awaitable is built, not when it is awaited, so one kept for
// later counts from its creation.
NextFrameAwaitable::NextFrameAwaitable(PlayerLoopTiming timing, CancellationToken cancellation)
    : LoopAwaiter(timing, std::move(cancellation)), startFrame_(loop_->Time().FrameCount()) {}

bool NextFrameAwaitable::Poll(PlayerLoop& loop) {
    // Strictly greater, so a poll in the frame of creation does not end the wait.
    return loop.Time().FrameCount() > startFrame_;
}

DelayFrameAwaitable::DelayFrameAwaitable(std::int32_t frames, PlayerLoopTiming timing,
                                         CancellationToken cancellation)
    : LoopAwaiter(timing, std::move(cancellation)), startFrame_(loop_->Time().FrameCount()), frames_(frames) {
    if (frames < 0) {
        throw sys::ArgumentOutOfRangeException("The frame count must not be negative.");
    }
}

bool DelayFrameAwaitable::Poll(PlayerLoop& loop) {
    // Three frames from frame 100 end at the first poll in frame 103 or later; zero frames end at
    // the first poll.
    return loop.Time().FrameCount() - startFrame_ >= frames_;
}

// Clock switches on type_, so type_ must be initialised before start_. Members are initialised in
// the order the class declares them, whatever the order here.
DelayAwaitable::DelayAwaitable(double seconds, DelayType type, PlayerLoopTiming timing,
                               CancellationToken cancellation)
    : LoopAwaiter(timing, std::move(cancellation)), seconds_(seconds), type_(type), start_(Clock(*loop_)) {
    // Written as a negated comparison so that NaN, which fails every ordered comparison, is
    // rejected too.
    if (!(seconds >= 0.0)) {
        throw sys::ArgumentOutOfRangeException("The delay must not be negative.");
    }
}

double DelayAwaitable::Clock(const PlayerLoop& loop) const {
    switch (type_) {
    case DelayType::DeltaTime:
        return loop.Time().ScaledTime();
    case DelayType::UnscaledDeltaTime:
        return loop.Time().UnscaledTime();
    case DelayType::Realtime:
        return loop.Time().RealtimeSinceStartup();
    }
    // Reached for a value outside the enumerators, which then counts as DeltaTime.
    return loop.Time().ScaledTime();
}

bool DelayAwaitable::Poll(PlayerLoop& loop) {
    // A 0.5 second delay started at 10.0 ends at the first poll that reads 10.5 or more, so it can
    // run over by the gap between polls.
    return Clock(loop) - start_ >= seconds_;
}

WaitUntilAwaitable::WaitUntilAwaitable(std::function<bool()> predicate, bool expected,
                                       PlayerLoopTiming timing, CancellationToken cancellation)
    : LoopAwaiter(timing, std::move(cancellation)), predicate_(std::move(predicate)), expected_(expected) {
    // Tests the member, because the parameter of the same purpose has already been moved from.
    if (!predicate_) {
        throw sys::ArgumentNullException();
    }
}

bool WaitUntilAwaitable::await_ready() {
    // Cancellation is checked first, so the predicate is not called for a wait cancelled at the
    // start. A condition that already holds completes without suspending.
    return CancelledAtStart() || predicate_() == expected_;
}

bool WaitUntilAwaitable::Poll(PlayerLoop&) {
    // The predicate runs again at each poll, so it should be cheap and bear repeated calls.
    return predicate_() == expected_;
}

// The braced return builds the awaitable directly in the caller's object, without a copy or a
// move; this needs a constructor that is not explicit. The other factories do the same.
YieldAwaitable Yield(PlayerLoopTiming timing, CancellationToken token) {
    return {timing, std::move(token)};
}
YieldAwaitable Yield(CancellationToken token) {
    return {PlayerLoopTiming::Update, std::move(token)};
}

NextFrameAwaitable NextFrame(PlayerLoopTiming timing, CancellationToken token) {
    return {timing, std::move(token)};
}
NextFrameAwaitable NextFrame(CancellationToken token) {
    return {PlayerLoopTiming::Update, std::move(token)};
}

DelayFrameAwaitable DelayFrame(std::int32_t frames, PlayerLoopTiming timing, CancellationToken token) {
    return {frames, timing, std::move(token)};
}
DelayFrameAwaitable DelayFrame(std::int32_t frames, CancellationToken token) {
    return {frames, PlayerLoopTiming::Update, std::move(token)};
}

DelayAwaitable Delay(double seconds, DelayType type, PlayerLoopTiming timing, CancellationToken token) {
    return {seconds, type, timing, std::move(token)};
}
// Without a type the delay follows ScaledTime(), so Realtime or UnscaledDeltaTime must be asked
// for by name.
DelayAwaitable Delay(double seconds, CancellationToken token) {
    return {seconds, DelayType::DeltaTime, PlayerLoopTiming::Update, std::move(token)};
}
DelayAwaitable Delay(double seconds, DelayType type, CancellationToken token) {
    return {seconds, type, PlayerLoopTiming::Update, std::move(token)};
}

WaitUntilAwaitable WaitUntil(std::function<bool()> predicate, PlayerLoopTiming timing,
                             CancellationToken token) {
    return {std::move(predicate), true, timing, std::move(token)};
}
WaitUntilAwaitable WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    return {std::move(predicate), true, PlayerLoopTiming::Update, std::move(token)};
}
// Shares the class of WaitUntil but expects false, so the wait ends once the predicate returns
// false.
WaitUntilAwaitable WaitWhile(std::function<bool()> predicate, PlayerLoopTiming timing,
                             CancellationToken token) {
    return {std::move(predicate), false, timing, std::move(token)};
}
WaitUntilAwaitable WaitWhile(std::function<bool()> predicate, CancellationToken token) {
    return {std::move(predicate), false, PlayerLoopTiming::Update, std::move(token)};
}

} // namespace tasks
