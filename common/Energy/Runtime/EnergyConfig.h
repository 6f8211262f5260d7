// The designers' numbers of the energy system: the new player's start, the refill cap, the refill
// period and the energy price of starting a level (read by the feature that charges it).
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "system/Object.h"

#include <cstdint>

namespace engine {
class AssetDatabase;
}

namespace Kavo::Energy {

class EnergyConfig final : public sys::Object {
public:
    std::int32_t NewPlayerStartingEnergy() const { return newPlayerStartingEnergy_; }
    void SetNewPlayerStartingEnergy(std::int32_t value) { newPlayerStartingEnergy_ = value; }
    std::int32_t MaxEnergy() const { return maxEnergy_; }
    void SetMaxEnergy(std::int32_t value) { maxEnergy_ = value; }
    std::int32_t EnergyRechargeTimeSeconds() const { return energyRechargeTimeSeconds_; }
    void SetEnergyRechargeTimeSeconds(std::int32_t value) { energyRechargeTimeSeconds_ = value; }
    std::int32_t StartLevelEnergyCost() const { return startLevelEnergyCost_; }
    void SetStartLevelEnergyCost(std::int32_t value) { startLevelEnergyCost_ = value; }

private:
    std::int32_t newPlayerStartingEnergy_ = 0;
    std::int32_t maxEnergy_ = 0;
    std::int32_t energyRechargeTimeSeconds_ = 0;
    std::int32_t startLevelEnergyCost_ = 0;
};

class EnergyConfigReactiveAsset final : public ReactiveAssets::ReactiveAsset<EnergyConfig> {};

// Registers "EnergyConfigReactiveAsset" (its value: the four numbers, each required) and
// "EnergySystemReactiveAsset" (filled when the energy system is bound).
void RegisterEnergyAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::Energy
