// The frame around every start-up step: start and completion events, timing logs, progress that
// combines the nested steps', completion as an awaitable, reset, the never-time-out report, and a
// front over the container of the current run for binding and lookups. Hold steps by Ref.
#pragma once

#include "Bootstrap/Runtime/ContainerReads.h"
#include "Bootstrap/Runtime/IBootstrapper.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "tasks/TaskCompletionSource.h"

#include <functional>
#include <memory>
#include <vector>

namespace Kavo::Bootstrap {

class Bootstrapper : public virtual IBootstrapper,
                     protected ContainerReads<Bootstrapper>,
                     public std::enable_shared_from_this<Bootstrapper> {
public:
    Bootstrapper() = default;
    Bootstrapper(const Bootstrapper&) = delete;
    Bootstrapper& operator=(const Bootstrapper&) = delete;
    ~Bootstrapper() override;

    sys::Ref<rx::IObservable<rx::Unit>> OnStartRunning() override { return onStartRunning; }
    sys::Ref<rx::IObservable<float>> OnCompletedInSeconds() override { return onCompletedInSeconds; }
    tasks::Task<> CompletedTask() const override { return completionSource->Task(); }
    sys::Ref<rx::IReadOnlyReactiveProperty<float>> Progress() const override { return progress; }
    bool IsCompleted() const override { return isCompleted; }
    // This step or any nested step must never time out; completion plays no part.
    bool NeverTimeout() const override;
    void Reset() override;
    tasks::Task<> Run(sys::Ref<BootstrappingContainer> container,
                      tasks::CancellationToken cancellationToken) override;
    std::vector<sys::Ref<IBootstrapper>> GetNestedBootstrappers() const override { return {}; }

    // This step by itself must never time out.
    virtual bool CanNeverTimeout() const { return false; }

protected:
    // The step's own work.
    virtual tasks::Task<> RunInternal(tasks::CancellationToken cancellationToken) = 0;

    // The container of the current run (null before the first run).
    const sys::Ref<BootstrappingContainer>& Container() const { return container; }

    template <class T> sys::Held<T> Bind(sys::Held<T> value, const sys::Any& id = sys::Any("")) {
        return Require().Bind<T>(std::move(value), id);
    }
    // Builds a value from the asset registered under TValue and the id and binds it there.
    template <class TAsset, class TValue>
    sys::Held<TValue>
    BindReactiveAsset(const sys::Any& id,
                      const std::function<sys::Held<TValue>(const sys::Ref<TAsset>&)>& create) {
        auto asset = GetReactiveAsset<TAsset, TValue>(id);
        return Bind<TValue>(create(asset), id);
    }
    template <class TAsset, class TValue>
    sys::Held<TValue>
    BindReactiveAsset(const std::function<sys::Held<TValue>(const sys::Ref<TAsset>&)>& create) {
        return BindReactiveAsset<TAsset, TValue>(sys::Any(""), create);
    }
    // For every asset under TValue that is a TAsset, in registration order: binds what `create`
    // builds from it under the asset's id.
    template <class TAsset, class TValue>
    void BindAllReactiveAssets(const std::function<sys::Held<TValue>(const sys::Ref<TAsset>&)>& create) {
        for (const auto& asset : GetAllReactiveAssets<TAsset, TValue>()) {
            Bind<TValue>(create(asset), sys::Any(asset->Id()));
        }
    }

    // Runs a nested step on this step's container.
    tasks::Task<> Run(const sys::Ref<IBootstrapper>& bootstrapper,
                      tasks::CancellationToken cancellationToken);
    // Starts every step on this step's container; completes when all have.
    tasks::Task<> Run(const std::vector<sys::Ref<IBootstrapper>>& bootstrappers,
                      tasks::CancellationToken cancellationToken);

private:
    friend class ContainerReads<Bootstrapper>;
    static tasks::Task<> RunSteps(sys::Ref<Bootstrapper> keepAlive, Bootstrapper* self,
                                  tasks::CancellationToken cancellationToken);
    BootstrappingContainer& Require() const;
    void CombineNestedProgress();

    sys::Ref<BootstrappingContainer> container;
    sys::Ref<rx::Subject<rx::Unit>> onStartRunning = sys::MakeRef<rx::Subject<rx::Unit>>();
    sys::Ref<rx::Subject<float>> onCompletedInSeconds = sys::MakeRef<rx::Subject<float>>();
    bool isCompleted = false;
    sys::Ref<tasks::TaskCompletionSource<>> completionSource = sys::MakeRef<tasks::TaskCompletionSource<>>();
    sys::Ref<rx::IDisposable> progressSubscription;
    sys::Ref<rx::ReactiveProperty<float>> progress = sys::MakeRef<rx::ReactiveProperty<float>>(0.0f);
};

} // namespace Kavo::Bootstrap
