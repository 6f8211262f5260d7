/*
 * Drives a behaviour's coroutines and its enabled flag. StartRoutine puts a coroutine handle into
 * a RoutineState, lists it in routines_ and resumes it; completed waits come back through
 * OnAwaitDone to Resume. A routine that returns, throws or is stopped goes through Finish, which
 * frees its frame, unlists it and only then completes done_.
 */
#include "engine/Behaviour.h"

#include "engine/Lifecycle.h"
#include "engine/Routine.h"
#include "system/Log.h"

#include <algorithm>

namespace engine {

Behaviour::~Behaviour() {
    StopAllRoutines();
    // A routine still inside its body ends on its own later; it must not reach back here.
    for (const auto& r : routines_) {
        r->owner_ = nullptr;
    }
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    Lifecycle::StateChanged();
    Lifecycle::ReconcileComponent(*this);
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && IsAlive() && Owner() && Owner()->ActiveInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!IsAlive() || !Owner() || !Owner()->ActiveInHierarchy()) {
        sys::Log::Error("Coroutine couldn't be started because the game object '" + Name() + "' is inactive!",
                        this);
        return nullptr;
    }
    auto handle = routine.Release();
    if (!handle) {
        return nullptr;
    }
    auto state = sys::MakeRef<RoutineState>(this, handle);
    routines_.push_back(state);
    // The first stretch of the body runs inside this call, so a routine that never waits is
    // returned already finished and unlisted.
    state->Resume();
    return state;
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    if (handle && handle->owner_ == this) {
        handle->Stop();
    }
}

void Behaviour::StopAllRoutines() {
    // Iterates over a copy because Stop can reach Finish, which erases the routine from routines_.
    auto routines = routines_;
    for (const auto& r : routines) {
        r->Stop();
    }
}

std::size_t Behaviour::RunningRoutineCount() const {
    return routines_.size();
}

RoutineState::RoutineState(Behaviour* owner, Routine::Handle handle) : owner_(owner), handle_(handle) {
    handle_.promise().state = this;
}

RoutineState::~RoutineState() {
    if (handle_) {
        handle_.destroy();
    }
}

void RoutineState::OnAwaitDone() {
    // A wait that completes while the routine is still suspending is only noted here; resuming now
    // would re-enter the coroutine.
    if (inSuspend_) {
        completedInline_ = true;
        return;
    }
    if (finished_ || stopped_) {
        return;
    }
    Resume();
}

void RoutineState::Resume() {
    if (finished_ || !handle_) {
        return;
    }
    // Finish may drop the owner's reference, possibly the last one, while this method is still
    // running.
    auto keep = shared_from_this();
    // The body may destroy its own object; its component (`this` of a member routine) stays
    // alive until the body suspends.
    std::shared_ptr<Component> keepOwner = owner_ ? owner_->weak_from_this().lock() : nullptr;
    running_ = true;
    handle_.resume();
    running_ = false;
    if (handle_.done()) {
        if (auto error = handle_.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (...) {
                sys::Log::CurrentException(owner_);
            }
        }
        Finish();
    } else if (stopped_) {
        Finish();
    }
}

void RoutineState::Stop() {
    if (finished_) {
        return;
    }
    stopped_ = true;
    // A body that stops itself is still executing, so its frame can't be destroyed yet; Resume
    // sees stopped_ and finishes it at the next suspension.
    if (!running_) {
        Finish();
    }
}

void RoutineState::Finish() {
    if (finished_) {
        return;
    }
    finished_ = true;
    auto keep = shared_from_this();
    if (handle_) {
        // Emptying handle_ first means that destructors run by destroy(), and later ~RoutineState,
        // can't destroy the frame twice.
        auto h = std::exchange(handle_, {});
        h.destroy();
    }
    if (owner_) {
        auto& list = owner_->routines_;
        list.erase(std::remove(list.begin(), list.end(), keep), list.end());
        owner_ = nullptr;
    }
    done_.TrySetResult();
}

} // namespace engine
