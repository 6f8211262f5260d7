// The owner of a cancellation: Cancel stops every wait and coroutine holding its Token().
// A reference type (hold it as a Ref, or as a member); it cannot be copied.
#pragma once

#include "system/Object.h"
#include "tasks/Awaitables.h"
#include "tasks/CancellationToken.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tasks {

class CancellationTokenSource : public sys::Object {
public:
    CancellationTokenSource();
    // Cancels after `seconds` counted as `delayType` on the current player loop.
    explicit CancellationTokenSource(double seconds, DelayType delayType = DelayType::DeltaTime);
    ~CancellationTokenSource() override;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    // A source that is cancelled when any of `tokens` is (at once if one already is).
    static sys::Ref<CancellationTokenSource>
    CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);
    template <class... Tokens>
    static sys::Ref<CancellationTokenSource> CreateLinkedTokenSource(const CancellationToken& first,
                                                                     const Tokens&... rest) {
        return CreateLinkedTokenSource(std::vector<CancellationToken>{first, rest...});
    }

    // Runs the token's callbacks synchronously. Cancelling twice does nothing; cancelling a disposed
    // source throws ObjectDisposedException.
    void Cancel();
    // Cancels after `seconds` counted as `delayType` on the current player loop; a later call
    // replaces the earlier timer.
    void CancelAfter(double seconds, DelayType delayType = DelayType::DeltaTime);
    bool IsCancellationRequested() const;
    // Throws ObjectDisposedException after Dispose.
    CancellationToken Token() const;
    // Unlinks the source from the tokens it was linked to and stops its timer. It does not cancel.
    void Dispose();
    bool IsDisposed() const { return disposed_; }

    // How many sources exist: lets a test see that work which makes one source per round drops
    // each as it ends.
    static std::int64_t LiveCount();

private:
    void Unlink();
    void ThrowIfDisposed() const;

    std::shared_ptr<detail::CancellationState> state_;
    std::vector<CancellationTokenRegistration> links_;
    std::shared_ptr<std::uint64_t> timerGeneration_;
    bool disposed_ = false;
};

} // namespace tasks
