/*
 * Runs frames by draining posted callbacks and then visiting each point in turn, where registered
 * callbacks go first and suspended coroutines are checked after them. Waits sit in one queue per
 * point as raw pointers; a check either resumes the coroutine or puts its waiter back for the next
 * run. Lists are swapped out, or their length fixed, before foreign code runs, because that code
 * may add or remove entries. Destroying the loop resumes what is still queued as cancelled.
 */
#include "tasks/PlayerLoop.h"

#include "system/Exceptions.h"
#include "system/Log.h"
#include "tasks/Task.h"

#include <algorithm>

namespace tasks {

namespace {

// Atomic because PostToMainThread reads it from other threads. It does not own the loop.
std::atomic<PlayerLoop*> currentLoop{nullptr};

} // namespace

const char* PlayerLoopTimingName(PlayerLoopTiming timing) {
    switch (timing) {
    case PlayerLoopTiming::EarlyUpdate:
        return "EarlyUpdate";
    case PlayerLoopTiming::FixedUpdate:
        return "FixedUpdate";
    case PlayerLoopTiming::Update:
        return "Update";
    case PlayerLoopTiming::PreLateUpdate:
        return "PreLateUpdate";
    case PlayerLoopTiming::LateUpdate:
        return "LateUpdate";
    case PlayerLoopTiming::PostLateUpdate:
        return "PostLateUpdate";
    case PlayerLoopTiming::LastPostLateUpdate:
        return "LastPostLateUpdate";
    case PlayerLoopTiming::EndOfFrame:
        return "EndOfFrame";
    }
    return "Update";
}

namespace detail {

// Cancellation is tested first, so Poll is not called once the token is cancelled. An exception
// from Poll is kept in the waiter for the coroutine instead of escaping into the loop.
bool LoopWaiter::Check(PlayerLoop& loop) {
    bool done = false;
    if (token.IsCancellationRequested()) {
        canceled = true;
        done = true;
    } else {
        try {
            done = Poll(loop);
        } catch (...) {
            error = std::current_exception();
            done = true;
        }
    }
    // Resuming can destroy this waiter along with the coroutine's frame, so no member may be
    // touched afterwards; the result is returned from a local.
    if (done) {
        Resume(handle);
    }
    return done;
}

void LoopWaiter::Abandon() {
    canceled = true;
    Resume(handle);
}

} // namespace detail

// The callback lists, held apart from the loop so that a token can find out through its weak
// reference that they are gone. Entries are shared so that a running callback survives its own
// removal.
struct LoopCallbackToken::Table {
    struct Entry {
        std::uint64_t id;
        std::function<void()> callback;
        bool alive = true;
    };
    std::array<std::vector<std::shared_ptr<Entry>>, PlayerLoopTimingCount> lists;
    std::uint64_t nextId = 1;
    // Above zero while RunCallbacks walks a list; Remove then only marks entries dead, since
    // erasing would shift the indexes in use.
    int iterating = 0;

    void Remove(std::uint64_t id) {
        // A token knows its id but not its point, so every list is searched; ids are unique across
        // them.
        for (auto& list : lists) {
            for (auto& entry : list) {
                if (entry->id == id) {
                    entry->alive = false;
                }
            }
            if (iterating == 0) {
                std::erase_if(list, [](const auto& e) { return !e->alive; });
            }
        }
    }
};

void LoopCallbackToken::Dispose() {
    if (auto table = table_.lock()) {
        table->Remove(id_);
    }
    table_.reset();
}

PlayerLoop::PlayerLoop() : callbacks_(std::make_shared<LoopCallbackToken::Table>()) {
    PlayerLoop* none = nullptr;
    // Takes the place only when it is empty, so a second loop leaves the first one current.
    currentLoop.compare_exchange_strong(none, this);
}

PlayerLoop::~PlayerLoop() {
    shuttingDown_ = true;
    // A cancelled coroutine may catch and wait again; such waits end at once (Enqueue refuses them),
    // so this terminates.
    for (auto& queue : queues_) {
        while (!queue.empty()) {
            std::vector<detail::LoopWaiter*> pending;
            pending.swap(queue);
            for (auto* waiter : pending) {
                waiter->Abandon();
            }
        }
    }
    PlayerLoop* self = this;
    // Clears the pointer only if it still names this loop; another loop made current meanwhile
    // stays so.
    currentLoop.compare_exchange_strong(self, nullptr);
}

PlayerLoop* PlayerLoop::Current() {
    return currentLoop.load();
}

PlayerLoop& PlayerLoop::RequireCurrent() {
    auto* loop = Current();
    if (!loop) {
        throw sys::InvalidOperationException("There is no player loop to resume on.");
    }
    return *loop;
}

// Replaces the current loop unconditionally, null included. Waits already created keep the loop
// they were made with.
void PlayerLoop::SetCurrent(PlayerLoop* loop) {
    currentLoop.store(loop);
}

void PlayerLoop::RunFrame(double deltaSeconds) {
    if (running_) {
        throw sys::InvalidOperationException("A frame is already running.");
    }
    running_ = true;
    time_.BeginFrame(deltaSeconds);
    DrainPosted();
    for (std::size_t i = 0; i < PlayerLoopTimingCount; ++i) {
        auto timing = static_cast<PlayerLoopTiming>(i);
        if (timing == PlayerLoopTiming::FixedUpdate) {
            // With two fixed steps in a frame this point runs twice before Update, and a wait put
            // back by the first run is checked again in the second. With none, its waits stay
            // queued.
            while (time_.BeginFixedStep()) {
                RunPoint(timing);
            }
        } else {
            RunPoint(timing);
        }
    }
    running_ = false;
    currentTiming_ = PlayerLoopTiming::EarlyUpdate;
}

void PlayerLoop::RunPoint(PlayerLoopTiming timing) {
    currentTiming_ = timing;
    // Take the waits queued so far before anything runs: whatever this point queues for itself,
    // its callbacks included, waits for the next frame.
    auto& queue = queues_[static_cast<std::size_t>(timing)];
    std::vector<detail::LoopWaiter*> waiting;
    // Three buffers trade places: the queue receives the spare one, empty but with its capacity,
    // and the local takes the queued waits.
    waiting.swap(working_);
    waiting.swap(queue);
    RunCallbacks(timing);
    for (auto* waiter : waiting) {
        // With A, B and C waiting and only B done, A and C go back in order. If B's coroutine
        // waits here again, the queue becomes A, B, C, and the new B is not checked in this pass.
        if (!waiter->Check(*this)) {
            queue.push_back(waiter);
        }
    }
    // Keep the buffer's capacity for the next point.
    waiting.clear();
    working_.swap(waiting);
}

void PlayerLoop::RunCallbacks(PlayerLoopTiming timing) {
    auto table = callbacks_;
    auto& list = table->lists[static_cast<std::size_t>(timing)];
    if (list.empty()) {
        return;
    }
    ++table->iterating;
    // The length is fixed up front, so callbacks added during the pass are not reached.
    auto count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy of the pointer, because a callback that adds another may reallocate the list.
        auto entry = list[i];
        // A callback removed by an earlier one in the same pass is skipped.
        if (!entry->alive) {
            continue;
        }
        try {
            entry->callback();
        } catch (...) {
            sys::Log::CurrentException();
        }
    }
    if (--table->iterating == 0) {
        // All lists are swept, as a callback may have removed entries belonging to other points.
        for (auto& each : table->lists) {
            std::erase_if(each, [](const auto& e) { return !e->alive; });
        }
    }
}

void PlayerLoop::DrainPosted() {
    {
        // The lock covers only the swap. Callbacks run without it, so they can post again; such
        // posts land in the other buffer and run next frame.
        std::lock_guard lock(postedMutex_);
        draining_.swap(posted_);
    }
    for (auto& callback : draining_) {
        try {
            callback();
        } catch (...) {
            sys::Log::CurrentException();
        }
    }
    draining_.clear();
}

LoopCallbackToken PlayerLoop::AddCallback(PlayerLoopTiming timing, std::function<void()> callback) {
    if (!callback) {
        throw sys::ArgumentNullException();
    }
    auto id = callbacks_->nextId++;
    callbacks_->lists[static_cast<std::size_t>(timing)].push_back(
        std::make_shared<LoopCallbackToken::Table::Entry>(
            LoopCallbackToken::Table::Entry{id, std::move(callback)}));
    return LoopCallbackToken(callbacks_, id);
}

void PlayerLoop::PostToMainThread(std::function<void()> callback) {
    if (!callback) {
        throw sys::ArgumentNullException();
    }
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(callback));
}

// While a point runs, its waits have been taken out, so this counts just those queued or put back
// since.
std::size_t PlayerLoop::PendingCount(PlayerLoopTiming timing) const {
    return queues_[static_cast<std::size_t>(timing)].size();
}

// Stores the bare pointer, so the waiter must stay alive until Check or Abandon resumes it. On
// false, await_suspend marks the wait cancelled and the coroutine carries on without suspending.
bool PlayerLoop::Enqueue(PlayerLoopTiming timing, detail::LoopWaiter* waiter) {
    if (shuttingDown_) {
        return false;
    }
    queues_[static_cast<std::size_t>(timing)].push_back(waiter);
    return true;
}

// The loop is chosen at the time of the call; a later SetCurrent does not move the callback.
void PostToMainThread(std::function<void()> callback) {
    PlayerLoop::RequireCurrent().PostToMainThread(std::move(callback));
}

} // namespace tasks
