// Runs the entry start-up step with retries until it succeeds: each run gets a new binding
// container over the configured reactive assets; a success builds the tick provider and
// initialises every bound object; a failure or a time-out disposes what was bound and retries
// after a growing delay, without limit. Each run, its time-out watcher and its retry belong to one
// generation; whatever of an earlier generation ends late changes nothing.
#pragma once

#include "Bootstrap/Runtime/BootstrappingContainer.h"
#include "Bootstrap/Runtime/IBootstrapper.h"
#include "engine/Asset.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "system/TimeSpan.h"
#include "tasks/CancellationTokenSource.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace Kavo::Bootstrap {

class BootstrapRunner : public engine::Asset, public std::enable_shared_from_this<BootstrapRunner> {
public:
    using ReadOnlyReactiveAsset = ReactiveAssets::ReadOnlyReactiveAsset<>;

    struct Completion {
        // Real seconds of the successful run alone.
        float seconds = 0.0f;
        // The retries before it.
        std::int32_t retryCount = 0;
        bool operator==(const Completion&) const = default;
    };

    static sys::TimeSpan RetryDelay() { return sys::TimeSpan::FromSeconds(4); }
    static sys::TimeSpan RetryDelayIncreaseByRetryCount() { return sys::TimeSpan::FromSeconds(1); }
    static sys::TimeSpan MaxRetryDelay() { return sys::TimeSpan::FromSeconds(10); }
    // The wait before retry number `retryCount` (from 1): 5, 6, 7, 8, 9 seconds, then 10.
    static sys::TimeSpan RetryDelayFor(std::int32_t retryCount);

    BootstrapRunner() = default;
    BootstrapRunner(const BootstrapRunner&) = delete;
    BootstrapRunner& operator=(const BootstrapRunner&) = delete;
    ~BootstrapRunner() override;

    // Resets, builds a new container, takes the entry step and starts a run with the time-out.
    // A container that cannot be built (duplicate assets) throws to the caller; no run starts.
    // Hold the runner by Ref: its runs keep it alive until they end.
    void Initialize(sys::TimeSpan retryTimeout);
    // Back to idle: disposes and clears the container and resets the entry step. A run still in
    // progress is cancelled and can no longer change anything.
    void Reset();

    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsBootstrapped() const { return isBootstrapped; }
    bool IsBootstrapping() const { return isBootstrapping; }
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> RetryCount() const { return retryCount; }
    // The entry step's progress; null before the first Initialize.
    sys::Ref<rx::IReadOnlyReactiveProperty<float>> Progress() const;

    // The first configured asset whose id is `id` and which is a T; null when none.
    template <class T> sys::Ref<T> GetReactiveAsset(const std::string& id) const {
        for (const auto& asset : reactiveAssets) {
            if (asset && asset->Id() == id) {
                if (auto typed = std::dynamic_pointer_cast<T>(asset)) {
                    return typed;
                }
            }
        }
        return nullptr;
    }

    sys::Ref<rx::IObservable<rx::Unit>> OnRetry() const { return onRetry; }
    sys::Ref<rx::IObservable<rx::Unit>> OnStartRunning() const { return onStartRunning; }
    sys::Ref<rx::IObservable<Completion>> OnCompleted() const { return onCompleted; }

    const std::vector<sys::Ref<ReadOnlyReactiveAsset>>& ReactiveAssets() const { return reactiveAssets; }
    void SetReactiveAssets(std::vector<sys::Ref<ReadOnlyReactiveAsset>> assets) {
        reactiveAssets = std::move(assets);
    }

    // The container of the current run (null before the first Initialize).
    const sys::Ref<BootstrappingContainer>& Container() const { return container; }
    const sys::Ref<IBootstrapper>& EntryBootstrapper() const { return entryBootstrapper; }

protected:
    // The entry step; the game returns the same object every time, so that subscribers to its
    // progress survive retries.
    virtual sys::Ref<IBootstrapper> GetEntryBootstrapper() = 0;

private:
    bool IsTimeoutBlocked() const { return entryBootstrapper && entryBootstrapper->NeverTimeout(); }
    sys::Ref<BootstrapRunner> Self();
    void StartRun(sys::TimeSpan retryTimeout);
    void OnRunSucceeded(float seconds);
    void OnRunFailed(std::exception_ptr error, sys::TimeSpan retryTimeout);
    void OnTimedOut(sys::TimeSpan retryTimeout);
    void StartRetry(sys::TimeSpan retryTimeout);
    void CancelCurrent();

    static tasks::Task<> RunEntry(sys::Ref<BootstrapRunner> self, std::uint64_t generation,
                                  sys::Ref<BootstrappingContainer> runContainer,
                                  sys::Ref<IBootstrapper> entry,
                                  sys::Ref<tasks::CancellationTokenSource> runCts, sys::TimeSpan retryTimeout,
                                  double start, sys::Ref<rx::IDisposable> progressLog);
    static tasks::Task<> WatchTimeout(sys::Ref<BootstrapRunner> self, std::uint64_t generation,
                                      sys::TimeSpan retryTimeout, tasks::CancellationToken token);
    static tasks::Task<> RetryAfterDelay(sys::Ref<BootstrapRunner> self, std::uint64_t generation,
                                         double delaySeconds, sys::TimeSpan retryTimeout);

    std::vector<sys::Ref<ReadOnlyReactiveAsset>> reactiveAssets;
    sys::Ref<rx::ReactiveProperty<bool>> isBootstrapped = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    sys::Ref<BootstrappingContainer> container;
    sys::Ref<IBootstrapper> entryBootstrapper;
    bool isBootstrapping = false;
    sys::Ref<rx::ReactiveProperty<std::int32_t>> retryCount =
        sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(0);
    sys::Ref<rx::Subject<rx::Unit>> onRetry = sys::MakeRef<rx::Subject<rx::Unit>>();
    sys::Ref<rx::Subject<rx::Unit>> onStartRunning = sys::MakeRef<rx::Subject<rx::Unit>>();
    sys::Ref<rx::Subject<Completion>> onCompleted = sys::MakeRef<rx::Subject<Completion>>();

    std::uint64_t generation = 0;
    sys::Ref<tasks::CancellationTokenSource> runCts;
    sys::Ref<tasks::CancellationTokenSource> watcherCts;
};

} // namespace Kavo::Bootstrap
