// The energy service: a point is granted each refill period while energy is below the cap (time
// away is caught up in one burst after a start), and infinite energy runs until its end. The
// refill loop and the run-out wait check once a frame, at the update point, from Initialize on.
// A refill clock found ahead of now (the device clock was set back) is moved to now, so the next
// point is never more than one period away.
#pragma once

#include "Energy/Runtime/IEnergySystem.h"
#include "Initalizables/IInitializable.h"
#include "TimeProvider/ITimeProvider.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "tasks/CancellationTokenSource.h"
#include "tasks/Task.h"

namespace Kavo::Energy {

class EnergySystem final : public IEnergySystem,
                           public Initializables::IInitializable,
                           public rx::IDisposable {
public:
    // Saved energy 0 with both points in time at zero is a new player: the configured start,
    // with the refill clock at now. Anything else is taken as saved.
    EnergySystem(sys::Ref<EnergyConfig> config, sys::Ref<TimeProviders::ITimeProvider> timeProvider,
                 std::int32_t savedEnergy, sys::DateTimeOffset savedLastEnergyRefillTime,
                 sys::DateTimeOffset savedInfiniteEnergyEndTime);
    ~EnergySystem() override;

    const sys::Ref<EnergyConfig>& Config() const override { return state_->config; }
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> Energy() const override { return state_->energy; }
    sys::Ref<rx::IReadOnlyReactiveProperty<sys::DateTimeOffset>> LastEnergyRefillTime() const override {
        return state_->lastEnergyRefillTime;
    }
    sys::TimeSpan RefillDuration() const override { return state_->RefillDuration(); }
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> HasInfiniteEnergy() const override {
        return state_->hasInfiniteEnergy;
    }
    sys::Ref<rx::IReadOnlyReactiveProperty<sys::DateTimeOffset>> InfiniteEnergyEndTime() const override {
        return state_->infiniteEnergyEndTime;
    }
    sys::TimeSpan GetTimeToNextRefill() const override { return state_->GetTimeToNextRefill(); }
    sys::TimeSpan GetTimeUntilInfiniteEnergyEnds() const override;
    void Add(std::int32_t energyAmount) override { state_->Add(energyAmount); }
    void Remove(std::int32_t energyAmount) override;
    void AddInfiniteEnergy(std::int32_t seconds) override;
    void Reset() override;

    // Starts the refill loop, and the run-out wait of a saved period that has not ended.
    void Initialize() override;
    // Ends both waits; they end quietly.
    void Dispose() override;

private:
    // What the waits use; they hold it, so that they never touch a system that is gone.
    struct State {
        sys::Ref<EnergyConfig> config;
        sys::Ref<TimeProviders::ITimeProvider> timeProvider;
        sys::Ref<rx::ReactiveProperty<std::int32_t>> energy;
        sys::Ref<rx::ReactiveProperty<sys::DateTimeOffset>> lastEnergyRefillTime;
        sys::Ref<rx::ReactiveProperty<bool>> hasInfiniteEnergy;
        sys::Ref<rx::ReactiveProperty<sys::DateTimeOffset>> infiniteEnergyEndTime;

        sys::DateTimeOffset Now() const { return timeProvider->GetNowUTC(); }
        sys::TimeSpan RefillDuration() const;
        sys::TimeSpan GetTimeToNextRefill() const;
        void Add(std::int32_t energyAmount);
        // A refill clock ahead of now comes back to now.
        void ClampRefillClock();
    };

    static tasks::Task<> RegenerateEnergy(sys::Ref<State> state, tasks::CancellationToken cancellationToken);
    static tasks::Task<> RunOutInfiniteEnergy(sys::Ref<State> state,
                                              tasks::CancellationToken cancellationToken);
    void StartRunOut();
    static void CancelAndRelease(sys::Ref<tasks::CancellationTokenSource>& source);

    sys::Ref<State> state_;
    sys::Ref<tasks::CancellationTokenSource> cancellationTokenSource_;
    sys::Ref<tasks::CancellationTokenSource> infiniteEnergyCancellationSource_;
};

} // namespace Kavo::Energy

SYS_TYPE_BASES(Kavo::Energy::EnergySystem, Kavo::Energy::IEnergySystem, Kavo::Initializables::IInitializable,
               rx::IDisposable)
