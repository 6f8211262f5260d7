/*
 * Drives one shared cancellation state from three sides: a direct Cancel, a timer coroutine and
 * callbacks registered on other tokens. A generation counter shared with the timer tells it
 * whether it is still wanted. Dispose and the destructor both drop the links and advance that
 * counter, but leave the state uncancelled for tokens already handed out.
 */
#include "tasks/CancellationTokenSource.h"

#include "system/Exceptions.h"
#include "tasks/Task.h"

#include <atomic>

namespace tasks {

namespace {

// Holds the state (not the source) so that a source dropped meanwhile is simply not cancelled.
Task<> CancelLater(std::shared_ptr<detail::CancellationState> state,
                   std::shared_ptr<std::uint64_t> generation, std::uint64_t expected, double seconds,
                   DelayType delayType) {
    co_await Delay(seconds, delayType, PlayerLoopTiming::Update, CancellationToken(state));
    // After CancelAfter(5) and then CancelAfter(10) on a new source, the timers expect 1 and 2
    // while the counter reads 2, so the first one wakes and does nothing.
    if (*generation == expected) {
        state->Cancel();
    }
}

} // namespace

namespace {
// Everything runs on the main thread; the count is atomic only so that a stray thread cannot tear it.
std::atomic<std::int64_t> liveSources{0};
} // namespace

CancellationTokenSource::CancellationTokenSource()
    : state_(std::make_shared<detail::CancellationState>()),
      timerGeneration_(std::make_shared<std::uint64_t>(0)) {
    ++liveSources;
}

std::int64_t CancellationTokenSource::LiveCount() {
    return liveSources.load();
}

CancellationTokenSource::CancellationTokenSource(double seconds, DelayType delayType)
    : CancellationTokenSource() {
    // The delegated constructor has finished by now, so if this throws, the destructor still runs
    // and the live count stays balanced.
    CancelAfter(seconds, delayType);
}

CancellationTokenSource::~CancellationTokenSource() {
    --liveSources;
    Unlink();
    ++*timerGeneration_;
}

sys::Ref<CancellationTokenSource>
CancellationTokenSource::CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens) {
    auto source = sys::MakeRef<CancellationTokenSource>();
    std::weak_ptr<detail::CancellationState> weak = source->state_;
    for (const auto& token : tokens) {
        if (source->state_->IsCanceled()) {
            break;
        }
        // An already cancelled token runs the callback inside Register, and the check above then
        // ends the loop. The weak reference keeps a long-lived token from holding the linked state
        // alive.
        source->links_.push_back(token.Register([weak] {
            if (auto state = weak.lock()) {
                state->Cancel();
            }
        }));
    }
    return source;
}

void CancellationTokenSource::Cancel() {
    ThrowIfDisposed();
    state_->Cancel();
}

void CancellationTokenSource::CancelAfter(double seconds, DelayType delayType) {
    ThrowIfDisposed();
    // Written as a negation so that NaN is refused too.
    if (!(seconds >= 0.0)) {
        throw sys::ArgumentOutOfRangeException("The delay must not be negative.");
    }
    // Throws to the caller before the counter moves, so a failed call leaves an earlier timer in
    // force.
    PlayerLoop::RequireCurrent();
    if (state_->IsCanceled()) {
        return;
    }
    auto expected = ++*timerGeneration_;
    CancelLater(state_, timerGeneration_, expected, seconds, delayType).Forget();
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return state_->IsCanceled();
}

CancellationToken CancellationTokenSource::Token() const {
    ThrowIfDisposed();
    return CancellationToken(state_);
}

void CancellationTokenSource::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    Unlink();
    ++*timerGeneration_;
}

void CancellationTokenSource::Unlink() {
    for (auto& link : links_) {
        link.Dispose();
    }
    links_.clear();
}

void CancellationTokenSource::ThrowIfDisposed() const {
    if (disposed_) {
        throw sys::ObjectDisposedException("The CancellationTokenSource has been disposed.");
    }
}

} // namespace tasks
