// One start-up step: given the binding container and a cancellation token it builds and binds its
// services, reports progress from 0 to 1, and may hold nested steps.
#pragma once

#include "Bootstrap/Runtime/BootstrappingContainer.h"
#include "rx/Core.h"
#include "tasks/CancellationToken.h"
#include "tasks/Task.h"

#include <vector>

namespace Kavo::Bootstrap {

class IBootstrapper : public virtual sys::Object {
public:
    virtual sys::Ref<rx::IObservable<rx::Unit>> OnStartRunning() = 0;
    // The run time of the step in seconds.
    virtual sys::Ref<rx::IObservable<float>> OnCompletedInSeconds() = 0;
    // Completes when the current run of the step completes.
    virtual tasks::Task<> CompletedTask() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<float>> Progress() const = 0;
    virtual bool IsCompleted() const = 0;
    // True while the runner's time-out must wait.
    virtual bool NeverTimeout() const = 0;
    virtual void Reset() = 0;
    virtual tasks::Task<> Run(sys::Ref<BootstrappingContainer> container,
                              tasks::CancellationToken cancellationToken) = 0;
    virtual std::vector<sys::Ref<IBootstrapper>> GetNestedBootstrappers() const = 0;
};

} // namespace Kavo::Bootstrap
