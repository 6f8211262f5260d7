/*
 * Races the given step against a real-time timer and reduces the outcome to true, false or a
 * cancellation. The timer is stopped before the outcome is judged, on success and on error alike.
 */
#include "Bootstrap/Runtime/OptionalStep.h"

#include "system/Format.h"
#include "system/Log.h"
#include "tasks/Awaitables.h"
#include "tasks/CancellationTokenSource.h"
#include "tasks/WhenAll.h"

#include <vector>

namespace Kavo::Bootstrap {

namespace {

tasks::Task<> Timer(double seconds, tasks::CancellationToken token) {
    co_await tasks::Delay(seconds, tasks::DelayType::Realtime, token);
}

} // namespace

tasks::Task<bool> AwaitOptionalStep(tasks::Task<> step, std::string what,
                                    tasks::CancellationToken cancellationToken, double timeoutSeconds) {
    // Linked, so the timer ends when the caller cancels and can also be ended here without
    // touching the caller's token.
    auto timer = tasks::CancellationTokenSource::CreateLinkedTokenSource(cancellationToken);
    // Combined without a coroutine of its own awaiting the step, so that a step that never
    // answers keeps nothing of this wait alive.
    std::vector<tasks::Task<>> both{step, Timer(timeoutSeconds, timer->Token())};
    // Stays -1 when the wait throws, which sets a failure apart from the step (0) and the timer
    // (1).
    std::int32_t first = -1;
    std::string failure;
    try {
        first = co_await tasks::WhenAny(std::move(both));
    } catch (const sys::OperationCanceledException& error) {
        failure = error.what();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    timer->Cancel();
    timer->Dispose();
    // Comes before the outcome is read, so the caller's cancellation wins even over a step that
    // succeeded.
    cancellationToken.ThrowIfCancellationRequested();
    if (first == 0) {
        co_return true;
    }
    if (first == 1) {
        sys::Log::Warning(
            sys::Format("{0} did not answer within {1} seconds; going on without it", what, timeoutSeconds));
    } else {
        sys::Log::Warning(what + " failed: " + failure + "; going on without it");
    }
    co_return false;
}

} // namespace Kavo::Bootstrap
