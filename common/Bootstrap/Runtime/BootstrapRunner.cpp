/*
 * Starts each run as two detached tasks of the same generation: RunEntry does the work and
 * WatchTimeout keeps the deadline. A run ends in OnRunSucceeded, OnRunFailed or OnTimedOut; the
 * last two meet in StartRetry, whose delayed task builds a new container and calls StartRun again.
 * Cancelling only asks a task to stop, so each task also compares the generation it was given with
 * the member before it changes the runner. The tasks hold the runner by Ref, which is why StartRun
 * and StartRetry need one to exist.
 */
#include "Bootstrap/Runtime/BootstrapRunner.h"

#include "services/crashreporting/CrashReporter.h"
#include "system/Format.h"
#include "system/Log.h"
#include "tasks/Awaitables.h"
#include "tasks/PlayerLoop.h"

#include <algorithm>

namespace Kavo::Bootstrap {

namespace {
// Gives 0 without a player loop, so a run measured there from start to end lasts 0 seconds.
double RealtimeNow() {
    auto* loop = tasks::PlayerLoop::Current();
    return loop ? loop->Time().RealtimeSinceStartup() : 0.0;
}

// An exception_ptr cannot be read directly; rethrowing it is the way to reach what().
std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}
} // namespace

sys::TimeSpan BootstrapRunner::RetryDelayFor(std::int32_t count) {
    // A count of 1 gives 4 + 1 = 5 seconds; a count of 7 gives 11, which the cap brings down to
    // 10.
    const sys::TimeSpan delay = RetryDelay() + RetryDelayIncreaseByRetryCount() * static_cast<double>(count);
    return std::min(delay, MaxRetryDelay());
}

BootstrapRunner::~BootstrapRunner() = default;

sys::Ref<BootstrapRunner> BootstrapRunner::Self() {
    auto self = weak_from_this().lock();
    if (!self) {
        throw sys::InvalidOperationException("A BootstrapRunner must be held by a Ref to run");
    }
    return self;
}

sys::Ref<rx::IReadOnlyReactiveProperty<float>> BootstrapRunner::Progress() const {
    return entryBootstrapper ? entryBootstrapper->Progress() : nullptr;
}

void BootstrapRunner::Initialize(sys::TimeSpan retryTimeout) {
    // Comes first so that the old container is disposed before it is replaced. If building the new
    // one throws, the runner is therefore already idle.
    Reset();
    container = sys::MakeRef<BootstrappingContainer>(reactiveAssets);
    entryBootstrapper = GetEntryBootstrapper();
    StartRun(retryTimeout);
}

// Dropping each source after cancelling it makes a second call do nothing. A running RunEntry
// keeps its own Ref to its source and can still see the cancellation.
void BootstrapRunner::CancelCurrent() {
    for (auto* cts : {&runCts, &watcherCts}) {
        if (*cts) {
            (*cts)->Cancel();
            *cts = nullptr;
        }
    }
}

void BootstrapRunner::Reset() {
    // Raised before anything is cancelled or disposed, so a task that wakes up during the steps
    // below already finds itself outdated.
    ++generation;
    CancelCurrent();
    isBootstrapped->SetValue(false);
    isBootstrapping = false;
    retryCount->SetValue(0);
    if (container) {
        // Disposal walks the bindings, so it has to come before Clear empties them.
        container->DisposeBoundObjects();
        container->Clear();
    }
    if (entryBootstrapper) {
        entryBootstrapper->Reset();
    }
}

void BootstrapRunner::StartRun(sys::TimeSpan retryTimeout) {
    // Throws before any state changes when no Ref holds the runner.
    auto self = Self();
    // Reset and StartRetry raise the number too, so values are skipped: a first Initialize goes
    // from 0 to 1 in Reset and to 2 here. Only equality matters.
    const std::uint64_t runGeneration = ++generation;
    auto progressLog = entryBootstrapper->Progress()->Subscribe(
        [](const float& value) { sys::Log::Info(sys::Format("Bootstrapping progress: {0}", value)); });
    onStartRunning->OnNext(rx::Unit{});
    const double start = RealtimeNow();
    isBootstrapping = true;
    runCts = sys::MakeRef<tasks::CancellationTokenSource>();
    watcherCts = sys::MakeRef<tasks::CancellationTokenSource>();
    // The watcher has its own source, so a finished run can stop it without cancelling the run's
    // token.
    WatchTimeout(self, runGeneration, retryTimeout, watcherCts->Token()).Forget();
    RunEntry(self, runGeneration, container, entryBootstrapper, runCts, retryTimeout, start, progressLog)
        .Forget();
}

tasks::Task<> BootstrapRunner::RunEntry(sys::Ref<BootstrapRunner> self, std::uint64_t runGeneration,
                                        sys::Ref<BootstrappingContainer> runContainer,
                                        sys::Ref<IBootstrapper> entry,
                                        sys::Ref<tasks::CancellationTokenSource> cts,
                                        sys::TimeSpan retryTimeout, double start,
                                        sys::Ref<rx::IDisposable> progressLog) {
    std::exception_ptr error;
    bool abandoned = false;
    try {
        co_await entry->Run(runContainer, cts->Token());
        // A run that was timed out, reset or superseded while it ran leaves its successor alone.
        abandoned = self->generation != runGeneration || cts->IsCancellationRequested();
        // Installing and initialising happen inside the try, so an exception from a bound object's
        // initialisation counts as a failed run and is retried like one from the entry step.
        if (!abandoned) {
            runContainer->InstallTickProvider();
            runContainer->InitializeBoundObjects();
        }
    } catch (...) {
        error = std::current_exception();
    }
    progressLog->Dispose();
    // The generation is compared again because the check above is skipped when the step throws,
    // and because initialising bound objects may itself have reset the runner.
    if (abandoned || self->generation != runGeneration) {
        co_return;
    }
    // Handled outside the try, so an exception thrown by a completion subscriber is not taken for
    // a failed run.
    if (error) {
        self->OnRunFailed(error, retryTimeout);
    } else {
        self->OnRunSucceeded(static_cast<float>(RealtimeNow() - start));
    }
}

void BootstrapRunner::OnRunSucceeded(float seconds) {
    // The watcher has nothing left to guard.
    if (watcherCts) {
        watcherCts->Cancel();
    }
    isBootstrapped->SetValue(true);
    isBootstrapping = false;
    // Sent last, so subscribers find both flags already settled.
    onCompleted->OnNext(Completion{seconds, retryCount->Value()});
}

void BootstrapRunner::OnRunFailed(std::exception_ptr error, sys::TimeSpan retryTimeout) {
    if (watcherCts) {
        watcherCts->Cancel();
    }
    onRetry->OnNext(rx::Unit{});
    auto& reporter = services::CrashReporting::Current();
    // StartRetry raises the count only later, hence the + 1: the first failure logs attempt 1.
    reporter.Log(sys::Format("Retry bootstrap {0}", retryCount->Value() + 1));
    // The count is 0 at the first failure, so the first two failures only warn and the third and
    // later ones are reported as exceptions.
    if (retryCount->Value() >= 2) {
        reporter.LogException(error);
    } else {
        sys::Log::Warning("Bootstrapping failed: " + MessageOf(error));
    }
    StartRetry(retryTimeout);
}

void BootstrapRunner::OnTimedOut(sys::TimeSpan retryTimeout) {
    sys::Log::Info("Bootstrapping timed out");
    if (retryCount->Value() >= 2) {
        sys::Log::Exception(sys::Exception("Bootstrapping timed out after retrying"));
    }
    if (runCts) {
        runCts->Cancel();
    }
    onRetry->OnNext(rx::Unit{});
    StartRetry(retryTimeout);
}

tasks::Task<> BootstrapRunner::WatchTimeout(sys::Ref<BootstrapRunner> self, std::uint64_t runGeneration,
                                            sys::TimeSpan retryTimeout, tasks::CancellationToken token) {
    // The predicate can use a raw pointer because the self parameter lives in the coroutine frame
    // and outlasts the wait.
    BootstrapRunner* runner = self.get();
    try {
        // Named: GCC 12 mishandles the temporaries of a lambda made inside co_await.
        auto unblocked = tasks::WaitWhile([runner] { return runner->IsTimeoutBlocked(); },
                                          tasks::PlayerLoopTiming::Update, token);
        co_await unblocked;
        // The countdown begins only once no step blocks the time-out, and the block is not looked
        // at again afterwards. It runs on scaled time, unlike the real seconds reported on
        // completion.
        co_await tasks::Delay(retryTimeout.TotalSeconds(), tasks::DelayType::DeltaTime,
                              tasks::PlayerLoopTiming::Update, token);
    } catch (const sys::OperationCanceledException&) {
        co_return;
    }
    // The generation stays the same after a success, so isBootstrapping is what tells a finished
    // run from one still going.
    if (self->generation != runGeneration || !self->isBootstrapping) {
        co_return;
    }
    self->OnTimedOut(retryTimeout);
}

void BootstrapRunner::StartRetry(sys::TimeSpan retryTimeout) {
    auto self = Self();
    // The delay below takes no token; a changed generation is the only thing that calls off a
    // waiting retry.
    const std::uint64_t retryGeneration = ++generation;
    isBootstrapped->SetValue(false);
    isBootstrapping = false;
    // Raised before the delay is computed, so the first retry waits for a count of 1, not 0.
    retryCount->SetValue(retryCount->Value() + 1);
    const sys::TimeSpan delay = RetryDelayFor(retryCount->Value());
    sys::Log::Info(sys::Format("Initialization failed. Retrying in {0}. Retry Attempt number {1}", delay,
                               retryCount->Value()));
    container->DisposeBoundObjects();
    container->Clear();
    entryBootstrapper->Reset();
    RetryAfterDelay(self, retryGeneration, delay.TotalSeconds(), retryTimeout).Forget();
}

tasks::Task<> BootstrapRunner::RetryAfterDelay(sys::Ref<BootstrapRunner> self, std::uint64_t retryGeneration,
                                               double delaySeconds, sys::TimeSpan retryTimeout) {
    try {
        co_await tasks::Delay(delaySeconds, tasks::DelayType::DeltaTime, tasks::PlayerLoopTiming::Update);
    } catch (const sys::OperationCanceledException&) {
        co_return;
    }
    // A Reset or a new Initialize during the wait owns the runner now.
    if (self->generation != retryGeneration) {
        co_return;
    }
    self->container = sys::MakeRef<BootstrappingContainer>(self->reactiveAssets);
    self->entryBootstrapper = self->GetEntryBootstrapper();
    self->StartRun(retryTimeout);
}

} // namespace Kavo::Bootstrap
