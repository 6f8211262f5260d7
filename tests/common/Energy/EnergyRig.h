// What the energy tests share: an engine stepped by hand and a wall clock moved by hand, with a
// cap of 5 and a 600-second period unless a test says otherwise.
#pragma once

#include "Energy/Runtime/EnergySystem.h"
#include "TimeProvider/TimeProvider.h"
#include "engine/Engine.h"

#include <cstdint>

namespace energytest {

inline const sys::DateTimeOffset T0(2024, 5, 10, 12, 0, 0, sys::TimeSpan::Zero());

inline sys::Ref<Kavo::Energy::EnergyConfig> MakeConfig(std::int32_t max = 5, std::int32_t seconds = 600,
                                                       std::int32_t start = 3) {
    auto config = sys::MakeRef<Kavo::Energy::EnergyConfig>();
    config->SetNewPlayerStartingEnergy(start);
    config->SetMaxEnergy(max);
    config->SetEnergyRechargeTimeSeconds(seconds);
    config->SetStartLevelEnergyCost(1);
    return config;
}

struct Rig {
    engine::Engine engine;
    sys::Ref<Kavo::TimeProviders::FakeTimeProvider> clock = [] {
        auto c = sys::MakeRef<Kavo::TimeProviders::FakeTimeProvider>();
        c->SetFakeNow(T0);
        return c;
    }();
    sys::Ref<Kavo::Energy::EnergyConfig> config = MakeConfig();
    sys::Ref<Kavo::Energy::EnergySystem> energy;

    ~Rig() {
        if (energy) {
            energy->Dispose();
        }
    }

    Kavo::Energy::EnergySystem& Make(std::int32_t saved, sys::DateTimeOffset refill,
                                     sys::DateTimeOffset infiniteEnd = sys::DateTimeOffset()) {
        energy = sys::MakeRef<Kavo::Energy::EnergySystem>(config, clock, saved, refill, infiniteEnd);
        return *energy;
    }
    Kavo::Energy::EnergySystem& Start(std::int32_t saved, sys::DateTimeOffset refill,
                                      sys::DateTimeOffset infiniteEnd = sys::DateTimeOffset()) {
        Make(saved, refill, infiniteEnd).Initialize();
        Frames(1);
        return *energy;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Step(1.0 / 60.0);
        }
    }
    // The wall clock moves on (or back), then one frame runs.
    void Later(sys::TimeSpan span) {
        clock->SetFakeNow(clock->GetNowUTC() + span);
        Frames(1);
    }
    sys::DateTimeOffset Now() { return clock->GetNowUTC(); }
    std::int32_t Energy() { return energy->Energy()->Value(); }
    sys::DateTimeOffset Refill() { return energy->LastEnergyRefillTime()->Value(); }
};

} // namespace energytest
