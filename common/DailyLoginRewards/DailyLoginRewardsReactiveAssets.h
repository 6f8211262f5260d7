// Loading the daily login rewards' asset classes: the config (one reward bundle per day, in order)
// and the slot through which the controller would be found.
#pragma once

#include "DailyLoginRewards/DailyLoginRewardsConfig.h"
#include "DailyLoginRewards/DailyLoginRewardsController.h"

#include <nlohmann/json_fwd.hpp>

namespace engine {
class AssetDatabase;
class AssetLoadContext;
} // namespace engine

namespace Kavo::DailyLoginRewards {

// {"Rewards": [bundle, ...]}, each bundle in the inventory's asset form; a malformed one fails
// naming the file.
sys::Ref<DailyLoginRewardsConfig> ReadDailyLoginRewardsConfig(const nlohmann::json& json,
                                                              engine::AssetLoadContext& ctx);

// Registers "DailyLoginRewardsConfigReactiveAsset" and "DailyLoginRewardsControllerReactiveAsset".
void RegisterDailyLoginRewardsAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::DailyLoginRewards
