#include "Bootstrap/Runtime/OptionalStep.h"

#include "system/Format.h"
#include "system/Log.h"
#include "tasks/Awaitables.h"
#include "tasks/CancellationTokenSource.h"
#include "tasks/WhenAll.h"

#include <vector>

namespace Kavo::Bootstrap {

namespace {

tasks::Task<bool> Outcome(tasks::Task<> step, std::string what) {
    try {
        co_await step;
    } catch (const sys::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        sys::Log::Warning(what + " failed: " + error.what() + "; going on without it");
        co_return false;
    }
    co_return true;
}

tasks::Task<bool> Timer(double seconds, tasks::CancellationToken token) {
    co_await tasks::Delay(seconds, tasks::DelayType::Realtime, token);
    co_return false;
}

} // namespace

tasks::Task<bool> AwaitOptionalStep(tasks::Task<> step, std::string what,
                                    tasks::CancellationToken cancellationToken, double timeoutSeconds) {
    auto timer = tasks::CancellationTokenSource::CreateLinkedTokenSource(cancellationToken);
    std::vector<tasks::Task<bool>> both{Outcome(std::move(step), what),
                                        Timer(timeoutSeconds, timer->Token())};
    tasks::WhenAnyResult<bool> first;
    try {
        first = co_await tasks::WhenAny(std::move(both));
    } catch (...) {
        timer->Cancel();
        timer->Dispose();
        throw;
    }
    timer->Cancel();
    timer->Dispose();
    if (first.index == 1) {
        cancellationToken.ThrowIfCancellationRequested();
        sys::Log::Warning(
            sys::Format("{0} did not answer within {1} seconds; going on without it", what, timeoutSeconds));
        co_return false;
    }
    co_return first.result;
}

} // namespace Kavo::Bootstrap
