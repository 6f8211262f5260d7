/*
 * Turns asset JSON into upgrade configs, reporting malformed fields through the load context. It
 * checks the form of each field but not whether the lists match in length; the
 * ProcessingPipelineLevelUpgrade constructor rejects such a mismatch.
 */
#include "Domain/LevelUpgrades/ProcessingPipelineLevelUpgradeConfig.h"

#include "Inventory/Runtime/InventoryAssetLoading.h"
#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"
#include "system/Exceptions.h"

namespace Kavo::Ringfort::LevelUpgrades {

namespace {

using Config = ProcessingPipelineLevelUpgradeConfig;

const nlohmann::json& ArrayField(const nlohmann::json& json, const char* name,
                                 engine::AssetLoadContext& ctx) {
    // Static because the function returns a reference; a local array would be gone by the time the
    // caller iterates over it.
    static const nlohmann::json Empty = nlohmann::json::array();
    auto it = json.find(name);
    if (it == json.end() || it->is_null()) {
        return Empty;
    }
    if (!it->is_array()) {
        ctx.Fail(std::string("\"") + name + "\" must be an array, not " + it->dump());
    }
    return *it;
}

// Accepts the name or its number, so ["Additive", 1] reads as Additive, then Multiplier. The
// function ends in Fail with no return value, so it relies on Fail not returning.
Config::Type ReadType(const nlohmann::json& json, engine::AssetLoadContext& ctx) {
    if (json == "Additive" || json == 0) {
        return Config::Type::Additive;
    }
    if (json == "Multiplier" || json == 1) {
        return Config::Type::Multiplier;
    }
    ctx.Fail("the upgrade type " + json.dump() + " is neither \"Additive\" nor \"Multiplier\"");
}

BigNumbers::BigNumber ReadValue(const nlohmann::json& json, engine::AssetLoadContext& ctx) {
    try {
        if (json.is_number()) {
            // A JSON number passes through float, so 16777217 arrives as 16777216. A string goes
            // to BigNumber's own parser instead.
            return BigNumbers::BigNumber(json.get<float>());
        }
        if (json.is_string()) {
            return BigNumbers::BigNumber::Parse(json.get<std::string>());
        }
    } catch (const sys::Exception& e) {
        ctx.Fail("the upgrade value " + json.dump() + " is not a number: " + e.what());
    }
    ctx.Fail("the upgrade value " + json.dump() + " is not a number");
}

sys::Ref<Config> ReadConfig(const nlohmann::json& json, engine::AssetLoadContext& ctx) {
    auto config = sys::MakeRef<Config>();
    // A null asset value gives a config with no levels, which loads here but which the upgrade's
    // constructor refuses.
    if (json.is_null()) {
        return config;
    }
    for (const auto& id : ArrayField(json, "ProcessingPipelineIds", ctx)) {
        if (!id.is_string()) {
            ctx.Fail("a pipeline id must be a string, not " + id.dump());
        }
        config->ProcessingPipelineIds.push_back(id.get<std::string>());
    }
    for (const auto& type : ArrayField(json, "Types", ctx)) {
        config->Types.push_back(ReadType(type, ctx));
    }
    for (const auto& entry : ArrayField(json, "Levels", ctx)) {
        Config::Level level;
        for (const auto& value : ArrayField(entry, "Values", ctx)) {
            level.Values.push_back(ReadValue(value, ctx));
        }
        // A missing or null cost leaves the default-constructed collection in place.
        if (auto it = entry.find("Cost"); it != entry.end() && !it->is_null()) {
            level.Cost = Kavo::Inventory::ReadSerializableInventoryItemCollection(*it, ctx);
        }
        config->Levels.push_back(std::move(level));
    }
    return config;
}

} // namespace

void RegisterLevelUpgradesAssetClasses(engine::AssetDatabase& db) {
    // The string is the registered class name and is independent of the C++ type name, so renaming
    // the type does not rename it.
    ReactiveAssets::RegisterReactiveAssetClass<ProcessingPipelineLevelUpgradeConfigReactiveAsset>(
        db, "ProcessingPipelineLevelUpgradeConfigReactiveAsset", ReadConfig);
}

} // namespace Kavo::Ringfort::LevelUpgrades
