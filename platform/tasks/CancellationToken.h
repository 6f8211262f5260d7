// Cancellation tokens: the read side of a CancellationTokenSource, passed by value to the waits and
// coroutines that it can stop. A default token (None) is never cancelled.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tasks {

namespace detail {

class CancellationState {
public:
    bool IsCanceled() const { return canceled_; }
    // Returns 0 when the callback ran at once (already cancelled).
    std::uint64_t Add(std::function<void()> callback);
    void Remove(std::uint64_t id);
    // Runs the callbacks, last registered first; the first exception one throws is rethrown after
    // every callback has run.
    void Cancel();

private:
    struct Entry {
        std::uint64_t id;
        std::function<void()> callback;
    };
    bool canceled_ = false;
    std::uint64_t nextId_ = 1;
    std::vector<Entry> entries_;
};

} // namespace detail

// A callback registered on a token. Dispose removes it; disposing after the token's source is gone,
// after the callback has run, or twice, does nothing. Dropping it does not remove the callback.
class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
        : state_(std::move(state)), id_(id) {}

    void Dispose();

private:
    std::weak_ptr<detail::CancellationState> state_;
    std::uint64_t id_ = 0;
};

class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}

    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return state_ && state_->IsCanceled(); }
    bool CanBeCanceled() const { return state_ != nullptr; }
    // Throws sys::OperationCanceledException when cancellation was requested.
    void ThrowIfCancellationRequested() const;
    // Runs the callback when the token is cancelled, or at once when it already is.
    CancellationTokenRegistration Register(std::function<void()> callback) const;

    friend bool operator==(const CancellationToken& a, const CancellationToken& b) {
        return a.state_ == b.state_;
    }

private:
    std::shared_ptr<detail::CancellationState> state_;
};

} // namespace tasks
