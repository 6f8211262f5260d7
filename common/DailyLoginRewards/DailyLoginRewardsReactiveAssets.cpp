/*
 * Builds the reward config from an asset's JSON and registers the two asset classes of the
 * feature. The config class is registered together with the reader, while the controller class
 * gets none because its file has no content to read.
 */
#include "DailyLoginRewards/DailyLoginRewardsReactiveAssets.h"

#include "Inventory/Runtime/InventoryAssetLoading.h"
#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"
#include "engine/AssetLoading.h"

namespace Kavo::DailyLoginRewards {

sys::Ref<DailyLoginRewardsConfig> ReadDailyLoginRewardsConfig(const nlohmann::json& json,
                                                              engine::AssetLoadContext& ctx) {
    auto config = sys::MakeRef<DailyLoginRewardsConfig>();
    // An absent config, like an absent or null "Rewards" below, counts as an empty ladder and is
    // not an error.
    if (json.is_null()) {
        return config;
    }
    if (!json.is_object()) {
        ctx.Fail("a daily login rewards config must be an object, not " + json.dump());
    }
    const auto rewards = json.find("Rewards");
    if (rewards == json.end() || rewards->is_null()) {
        return config;
    }
    if (!rewards->is_array()) {
        ctx.Fail("\"Rewards\" must be a list of item bundles, not " + rewards->dump());
    }
    // Bundles keep their order in the file, since position decides the day.
    for (const auto& bundle : *rewards) {
        config->Rewards.push_back(Inventory::ReadSerializableInventoryItemCollection(bundle, ctx));
    }
    return config;
}

void RegisterDailyLoginRewardsAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<DailyLoginRewardsConfigReactiveAsset>(
        db, "DailyLoginRewardsConfigReactiveAsset", ReadDailyLoginRewardsConfig);
    ReactiveAssets::RegisterReactiveAssetClass<DailyLoginRewardsControllerReactiveAsset>(
        db, "DailyLoginRewardsControllerReactiveAsset");
}

} // namespace Kavo::DailyLoginRewards
