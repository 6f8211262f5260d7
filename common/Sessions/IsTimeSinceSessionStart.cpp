/*
 * Turns the provider's session start into a condition that becomes true after a set delay. Each
 * start received is checked at once: if it is old enough the result is published, otherwise a
 * cancellable per-frame wait takes over and publishes later. The wait and the subscription reach
 * the condition only through the shared Owner, whose pointer the destructor clears.
 */
#include "Sessions/IsTimeSinceSessionStart.h"

#include "Sessions/SessionProviderFeed.h"
#include "tasks/Awaitables.h"

namespace Kavo::Sessions {

IsTimeSinceSessionStart::IsTimeSinceSessionStart(
    sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<ISessionProvider>>> sessionProvider,
    std::int32_t timeInSeconds)
    : sessionProvider_(std::move(sessionProvider)), timeInSeconds_(timeInSeconds) {}

IsTimeSinceSessionStart::~IsTimeSinceSessionStart() {
    // Cleared before the wait is cancelled, so a callback or wait that resumes from here on finds
    // null and not a half-destroyed object.
    owner_->condition = nullptr;
    CancelWait();
    if (subscription_) {
        subscription_->Dispose();
    }
}

bool IsTimeSinceSessionStart::GetIsFulfilled() {
    // The comparison is strict: with 30 seconds and a start at 12:00:00 it is still false at
    // exactly 12:00:30. It is also false until a first start arrives.
    return sessionStart_ && sessionStart_->AddSeconds(timeInSeconds_) < sys::DateTimeOffset::UtcNow();
}

void IsTimeSinceSessionStart::OnEnable() {
    subscription_ = detail::FollowProvider<sys::DateTimeOffset>(
        sessionProvider_,
        [](const ISessionProvider& provider) -> sys::Ref<rx::IObservable<sys::DateTimeOffset>> {
            return provider.SessionStartTimestamp();
        },
        [owner = owner_](const sys::DateTimeOffset& start) {
            if (owner->condition) {
                owner->condition->OnSessionStart(start);
            }
        });
}

void IsTimeSinceSessionStart::OnDisable() {
    // Ended before the wait, since a start arriving after the cancel would launch a new one.
    if (subscription_) {
        subscription_->Dispose();
        subscription_.reset();
    }
    // A wait left running would publish into a disabled condition.
    CancelWait();
}

void IsTimeSinceSessionStart::OnSessionStart(const sys::DateTimeOffset& start) {
    sessionStart_ = start;
    if (GetIsFulfilled()) {
        UpdateIsFulfilled();
        return;
    }
    CancelWait();
    cancellationTokenSource_ = sys::MakeRef<tasks::CancellationTokenSource>();
    WaitUntilFulfilled(owner_, cancellationTokenSource_->Token()).Forget();
}

void IsTimeSinceSessionStart::CancelWait() {
    if (cancellationTokenSource_) {
        cancellationTokenSource_->Cancel();
        cancellationTokenSource_.reset();
    }
}

tasks::Task<> IsTimeSinceSessionStart::WaitUntilFulfilled(std::shared_ptr<Owner> owner,
                                                          tasks::CancellationToken token) {
    // GCC 12 destroys a capturing lambda's temporaries inside co_await twice: name the awaitable and
    // capture a raw pointer, which the coroutine's own `owner` keeps alive.
    Owner* watched = owner.get();
    auto fulfilled =
        tasks::WaitUntil([watched] { return !watched->condition || watched->condition->GetIsFulfilled(); },
                         tasks::PlayerLoopTiming::Update, token);
    co_await fulfilled;
    // The wait also ends when the condition is gone, so the pointer is checked again before
    // publishing.
    if (owner->condition && !token.IsCancellationRequested()) {
        owner->condition->UpdateIsFulfilled();
    }
}

} // namespace Kavo::Sessions
