// The lucky draw's reactive assets: the config (with its import from the design table) and the
// model that presenters read.
#pragma once

#include "CSVParsing/ITableImporter.h"
#include "LuckyDraw/ILuckyDrawController.h"
#include "LuckyDraw/LuckyDrawConfig.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "system/Any.h"

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {
class AssetDatabase;
class AssetLoadContext;
} // namespace engine

namespace Kavo::LuckyDraw {

class LuckyDrawConfigReactiveAsset final : public ReactiveAssets::ReactiveAsset<LuckyDrawConfig>,
                                           public CSVParsing::ITableImporter {
public:
    // Reads both lists from the table and only then replaces "eventConfigs" and "rewardConfigs" of
    // the default config; a table that fails (see ReadLuckyDrawTable) writes nothing. Only an
    // import tool can write the default.
    void Import(const CSVParsing::Table& table) override;
    // Validate of the default config; a missing one is refused.
    void Validate() const;
    const sys::Ref<LuckyDrawConfig>& Default() const { return DefaultValue(); }
};

class LuckyDrawControllerReactiveAsset final : public ReactiveAssets::ReactiveAsset<ILuckyDrawController> {};

// Writes the member `name` ("eventConfigs" or "rewardConfigs") of the config held by `target`:
// what an import tool's write seam does for this type. False for another target or member.
bool SetLuckyDrawConfigMember(const sys::Any& target, const std::string& name, const sys::Any& value);

// The config as its asset file holds it: {"eventConfigs": [{"Id", "StartTimestampInSeconds",
// "EndTimestampInSeconds", "RewardConfigId", "RestartWaitTimeInSeconds", "IsDefault"}],
// "rewardConfigs": [{"Id", "items": [{"rewards": bundle, "Weight", "ItemRarity": "Rare"}],
// "costPerSpin": [bundle]}]}, every member required.
sys::Ref<LuckyDrawConfig> ReadLuckyDrawConfig(const nlohmann::json& json, engine::AssetLoadContext& ctx);

// Registers "LuckyDrawConfigReactiveAsset" and "LuckyDrawControllerReactiveAsset".
void RegisterLuckyDrawAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::LuckyDraw
