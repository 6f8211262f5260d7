/*
 * Run stores the container and a fresh completion source, then hands over to RunSteps, which
 * announces the start, links the nested steps' progress, awaits the derived class's RunInternal
 * and publishes the completion. Derived steps start their nested steps from RunInternal through
 * the protected Run overloads, which pass on the same container. Reset undoes this down the whole
 * tree and leaves the step without a container until the next Run.
 */
#include "Bootstrap/Runtime/Bootstrapper.h"

#include "rx/Operators.h"
#include "system/Format.h"
#include "system/Log.h"
#include "tasks/PlayerLoop.h"
#include "tasks/WhenAll.h"

namespace Kavo::Bootstrap {

namespace {
double RealtimeNow() {
    auto* loop = tasks::PlayerLoop::Current();
    return loop ? loop->Time().RealtimeSinceStartup() : 0.0;
}
} // namespace

Bootstrapper::~Bootstrapper() {
    if (progressSubscription) {
        progressSubscription->Dispose();
    }
}

bool Bootstrapper::NeverTimeout() const {
    if (CanNeverTimeout()) {
        return true;
    }
    // Asks the whole tree, so one blocking step at any depth holds back the time-out of the entire
    // run.
    for (const auto& nested : GetNestedBootstrappers()) {
        if (nested && nested->NeverTimeout()) {
            return true;
        }
    }
    return false;
}

void Bootstrapper::Reset() {
    // Dropped before the nested steps are reset, so their return to 0 does not pass through the
    // combined progress.
    if (progressSubscription) {
        progressSubscription->Dispose();
        progressSubscription = nullptr;
    }
    progress->SetValue(0.0f);
    isCompleted = false;
    // A step lets go of the last run's container: what is bound there may hold the step.
    container = nullptr;
    completionSource = sys::MakeRef<tasks::TaskCompletionSource<>>();
    for (const auto& nested : GetNestedBootstrappers()) {
        if (nested) {
            nested->Reset();
        }
    }
}

tasks::Task<> Bootstrapper::Run(sys::Ref<BootstrappingContainer> runContainer,
                                tasks::CancellationToken cancellationToken) {
    container = std::move(runContainer);
    isCompleted = false;
    completionSource = sys::MakeRef<tasks::TaskCompletionSource<>>();
    // Run is not a coroutine, so the state above is in place before any code of the step runs. The
    // Ref in the coroutine frame keeps the step alive until it ends; it is null for a step not
    // held by Ref, hence the separate raw pointer.
    return RunSteps(weak_from_this().lock(), this, std::move(cancellationToken));
}

void Bootstrapper::CombineNestedProgress() {
    progress->SetValue(0.0f);
    if (progressSubscription) {
        progressSubscription->Dispose();
        progressSubscription = nullptr;
    }
    const auto nested = GetNestedBootstrappers();
    if (nested.empty()) {
        progress->SetValue(0.0f);
        return;
    }
    // Empty entries count towards the whole but add nothing to it.
    const float count = static_cast<float>(nested.size() + 1);
    std::vector<sys::Ref<rx::IObservable<float>>> sources;
    for (const auto& step : nested) {
        if (step) {
            sources.push_back(step->Progress());
        }
    }
    if (sources.empty()) {
        return;
    }
    // The callback holds the property itself, not this step.
    auto target = progress;
    progressSubscription =
        rx::CombineLatest(sources)->Subscribe([target, count](const std::vector<float>& values) {
            float sum = 0.0f;
            for (float v : values) {
                sum += v;
            }
            // With two nested steps the count is 3: one finished and one half done give 1.5 / 3 =
            // 0.5. Both finished give 2/3, and the last third is added when this step's own work
            // ends.
            target->SetValue(sum / count);
        });
}

tasks::Task<> Bootstrapper::RunSteps(sys::Ref<Bootstrapper> keepAlive, Bootstrapper* self,
                                     tasks::CancellationToken cancellationToken) {
    (void)keepAlive;
    self->onStartRunning->OnNext(rx::Unit{});
    const double start = RealtimeNow();
    const std::string name = sys::TypeOfInstance(*self).Name();
    sys::Log::Info("Bootstrapper " + name + " starting");
    self->CombineNestedProgress();
    // Reset or another Run replaces the member, so each run keeps and completes the source it
    // started with.
    auto completion = self->completionSource;
    // An exception leaves here and skips everything below: isCompleted stays false and
    // CompletedTask() stays pending.
    co_await self->RunInternal(cancellationToken);
    self->progress->SetValue(1.0f);
    const float elapsed = static_cast<float>(RealtimeNow() - start);
    self->onCompletedInSeconds->OnNext(elapsed);
    self->isCompleted = true;
    sys::Log::Info(sys::Format("Bootstrapper {0} completed in {1} seconds", name, elapsed));
    completion->TrySetResult();
}

tasks::Task<> Bootstrapper::Run(const sys::Ref<IBootstrapper>& bootstrapper,
                                tasks::CancellationToken cancellationToken) {
    return bootstrapper->Run(container, std::move(cancellationToken));
}

tasks::Task<> Bootstrapper::Run(const std::vector<sys::Ref<IBootstrapper>>& bootstrappers,
                                tasks::CancellationToken cancellationToken) {
    std::vector<tasks::Task<>> runs;
    runs.reserve(bootstrappers.size());
    for (const auto& step : bootstrappers) {
        // Every step gets the same token, so one cancellation reaches them all.
        runs.push_back(step->Run(container, cancellationToken));
    }
    return tasks::WhenAll(std::move(runs));
}

BootstrappingContainer& Bootstrapper::Require() const {
    // Reset clears the container, so binding or looking up after a reset throws here until the
    // next Run.
    if (!container) {
        throw sys::InvalidOperationException("Bootstrapper " + sys::TypeOfInstance(*this).Name() +
                                             " has no container before it runs");
    }
    return *container;
}

} // namespace Kavo::Bootstrap
