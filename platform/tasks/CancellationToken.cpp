/*
 * Stores the callbacks to run when a cancellation is requested. Register hands a callback to the
 * shared state, which keeps it or, once cancelled, runs it on the spot; the registration holds a
 * weak reference and an id to remove it by.
 */
#include "tasks/CancellationToken.h"

#include "system/Exceptions.h"

#include <algorithm>
#include <exception>

namespace tasks {

namespace detail {

std::uint64_t CancellationState::Add(std::function<void()> callback) {
    if (canceled_) {
        callback();
        return 0;
    }
    auto id = nextId_++;
    entries_.push_back(Entry{id, std::move(callback)});
    return id;
}

void CancellationState::Remove(std::uint64_t id) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (it != entries_.end()) {
        entries_.erase(it);
    }
}

// The flag is set first and the list moved to a local, so a callback may register, remove or
// cancel again without disturbing the loop: a new callback runs at once and a nested Cancel
// returns.
void CancellationState::Cancel() {
    if (canceled_) {
        return;
    }
    canceled_ = true;
    auto entries = std::move(entries_);
    entries_.clear();
    std::exception_ptr first;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        try {
            it->callback();
        } catch (...) {
            if (!first) {
                first = std::current_exception();
            }
        }
    }
    if (first) {
        std::rethrow_exception(first);
    }
}

} // namespace detail

void CancellationTokenRegistration::Dispose() {
    if (auto state = state_.lock()) {
        state->Remove(id_);
    }
    state_.reset();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw sys::OperationCanceledException();
    }
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_ || !callback) {
        return {};
    }
    auto id = state_->Add(std::move(callback));
    // Ids start at 1, so 0 can only mean that the callback has already run.
    if (id == 0) {
        return {};
    }
    return CancellationTokenRegistration(state_, id);
}

} // namespace tasks
