#include "Energy/Runtime/EnergyConfig.h"
#include "Energy/Runtime/IEnergySystem.h"
#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"

#include <cstdint>
#include <string>

namespace Kavo::Energy {

namespace {

// None of the four numbers has a default: a config that leaves one out is a data error, and so is
// a negative one (a negative cap or period has no meaning; 0 is a period that refills at once).
std::int32_t RequiredCount(const nlohmann::json& json, const char* key, engine::AssetLoadContext& ctx) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) {
        ctx.Fail(std::string("an energy config needs \"") + key + "\"");
    }
    const auto value = ReactiveAssets::ReadJsonValue<std::int32_t>(*it, ctx);
    if (value < 0) {
        ctx.Fail(std::string("\"") + key + "\" of an energy config must not be negative, not " + it->dump());
    }
    return value;
}

sys::Ref<EnergyConfig> ReadEnergyConfig(const nlohmann::json& json, engine::AssetLoadContext& ctx) {
    if (json.is_null()) {
        return nullptr;
    }
    if (!json.is_object()) {
        ctx.Fail("an energy config must be an object, not " + json.dump());
    }
    auto config = sys::MakeRef<EnergyConfig>();
    config->SetNewPlayerStartingEnergy(RequiredCount(json, "NewPlayerStartingEnergy", ctx));
    config->SetMaxEnergy(RequiredCount(json, "MaxEnergy", ctx));
    config->SetEnergyRechargeTimeSeconds(RequiredCount(json, "EnergyRechargeTimeSeconds", ctx));
    config->SetStartLevelEnergyCost(RequiredCount(json, "StartLevelEnergyCost", ctx));
    return config;
}

} // namespace

void RegisterEnergyAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<EnergyConfigReactiveAsset>(db, "EnergyConfigReactiveAsset",
                                                                          &ReadEnergyConfig);
    ReactiveAssets::RegisterReactiveAssetClass<EnergySystemReactiveAsset>(db, "EnergySystemReactiveAsset");
}

} // namespace Kavo::Energy
