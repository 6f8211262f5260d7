// The game's frame loop: each RunFrame advances Time and runs the loop's points in order. At each
// point it runs the callbacks registered for it (the engine's behaviour updates), then resumes the
// tasks waiting for it. Single-threaded; only PostToMainThread may be called from other threads.
#pragma once

#include "tasks/CancellationToken.h"
#include "tasks/Time.h"

#include <array>
#include <atomic>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace tasks {

// The loop's points, in frame order.
enum class PlayerLoopTiming {
    EarlyUpdate,
    // Run once per fixed step, zero or more times a frame (see Time::BeginFixedStep).
    FixedUpdate,
    Update,
    PreLateUpdate,
    LateUpdate,
    PostLateUpdate,
    LastPostLateUpdate,
    EndOfFrame,
};

inline constexpr std::size_t PlayerLoopTimingCount = 8;

const char* PlayerLoopTimingName(PlayerLoopTiming timing);

class PlayerLoop;

namespace detail {

// A suspended coroutine that the loop checks at one point of each frame. It lives in the awaiting
// coroutine's frame, so the loop holds it by pointer and forgets it once it resumes it.
class LoopWaiter {
public:
    // True when the wait is over (the loop then resumes the coroutine).
    virtual bool Poll(PlayerLoop& loop) = 0;

    // Runs one check: a cancelled token or a failing Poll also end the wait. True when resumed.
    bool Check(PlayerLoop& loop);
    // Ends the wait as cancelled (the loop is going away).
    void Abandon();

    std::coroutine_handle<> handle;
    CancellationToken token;
    std::exception_ptr error;
    bool canceled = false;

protected:
    ~LoopWaiter() = default;
};

} // namespace detail

class PlayerLoop;

// Removes a loop callback. Disposing after the loop is gone, or twice, does nothing.
class LoopCallbackToken {
public:
    LoopCallbackToken() = default;
    void Dispose();

private:
    friend class PlayerLoop;
    struct Table;
    LoopCallbackToken(std::weak_ptr<Table> table, std::uint64_t id) : table_(std::move(table)), id_(id) {}
    std::weak_ptr<Table> table_;
    std::uint64_t id_ = 0;
};

class PlayerLoop {
public:
    // The first loop created becomes the current one.
    PlayerLoop();
    // Ends every wait still pending on this loop as cancelled, so that their coroutines unwind (and
    // free their frames). Destroy the loop before the objects those coroutines still use.
    ~PlayerLoop();
    PlayerLoop(const PlayerLoop&) = delete;
    PlayerLoop& operator=(const PlayerLoop&) = delete;

    // The loop the awaitables resume on; null when there is none.
    static PlayerLoop* Current();
    // The current loop; throws InvalidOperationException when there is none.
    static PlayerLoop& RequireCurrent();
    static void SetCurrent(PlayerLoop* loop);

    tasks::Time& Time() { return time_; }
    const tasks::Time& Time() const { return time_; }

    // One frame of `deltaSeconds` real, unscaled time: advances Time, runs what was posted to the
    // main thread, then each point in order, FixedUpdate once per fixed step the frame completes.
    // Exceptions of callbacks are logged, never thrown.
    void RunFrame(double deltaSeconds);

    // Runs `callback` at `timing` of every frame, before the tasks waiting there, in registration
    // order. One added while its point runs starts on the next frame.
    LoopCallbackToken AddCallback(PlayerLoopTiming timing, std::function<void()> callback);
    void RemoveCallback(LoopCallbackToken& token) { token.Dispose(); }

    // Queues `callback` to run on the loop's thread at the start of the next frame. Thread-safe.
    void PostToMainThread(std::function<void()> callback);

    // True while RunFrame runs; then the point being run.
    bool IsRunningFrame() const { return running_; }
    PlayerLoopTiming CurrentTiming() const { return currentTiming_; }
    // The waits queued for `timing` (for diagnostics and tests).
    std::size_t PendingCount(PlayerLoopTiming timing) const;

    // For awaitables: queue a wait for the next run of `timing`. False when the loop is shutting
    // down (the wait then ends at once as cancelled).
    bool Enqueue(PlayerLoopTiming timing, detail::LoopWaiter* waiter);

private:
    void RunPoint(PlayerLoopTiming timing);
    void RunCallbacks(PlayerLoopTiming timing);
    void RunWaiters(PlayerLoopTiming timing);
    void DrainPosted();

    tasks::Time time_;
    std::shared_ptr<LoopCallbackToken::Table> callbacks_;
    std::array<std::vector<detail::LoopWaiter*>, PlayerLoopTimingCount> queues_;
    std::vector<detail::LoopWaiter*> working_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::function<void()>> draining_;
    bool running_ = false;
    bool shuttingDown_ = false;
    PlayerLoopTiming currentTiming_ = PlayerLoopTiming::EarlyUpdate;
};

// Posts to the current loop (thread-safe). Throws InvalidOperationException when there is none.
void PostToMainThread(std::function<void()> callback);

} // namespace tasks
