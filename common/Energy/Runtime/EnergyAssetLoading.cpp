#include "Energy/Runtime/EnergyConfig.h"
#include "Energy/Runtime/IEnergySystem.h"
#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"

#include <cstdint>
#include <string>

namespace Kavo::Energy {

namespace {

// None of the four numbers has a default: a config that leaves one out is a data error.
std::int32_t RequiredInt(const nlohmann::json& json, const char* key, engine::AssetLoadContext& ctx) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) {
        ctx.Fail(std::string("an energy config needs \"") + key + "\"");
    }
    return ReactiveAssets::ReadJsonValue<std::int32_t>(*it, ctx);
}

sys::Ref<EnergyConfig> ReadEnergyConfig(const nlohmann::json& json, engine::AssetLoadContext& ctx) {
    if (json.is_null()) {
        return nullptr;
    }
    if (!json.is_object()) {
        ctx.Fail("an energy config must be an object, not " + json.dump());
    }
    auto config = sys::MakeRef<EnergyConfig>();
    config->SetNewPlayerStartingEnergy(RequiredInt(json, "NewPlayerStartingEnergy", ctx));
    config->SetMaxEnergy(RequiredInt(json, "MaxEnergy", ctx));
    config->SetEnergyRechargeTimeSeconds(RequiredInt(json, "EnergyRechargeTimeSeconds", ctx));
    config->SetStartLevelEnergyCost(RequiredInt(json, "StartLevelEnergyCost", ctx));
    return config;
}

} // namespace

void RegisterEnergyAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<EnergyConfigReactiveAsset>(db, "EnergyConfigReactiveAsset",
                                                                          &ReadEnergyConfig);
    ReactiveAssets::RegisterReactiveAssetClass<EnergySystemReactiveAsset>(db, "EnergySystemReactiveAsset");
}

} // namespace Kavo::Energy
