// The battle pass's reactive assets: the config (with its import from a design table) and the
// model that presenters read.
#pragma once

#include "BattlePass/BattlePassConfig.h"
#include "BattlePass/IBattlePassController.h"
#include "CSVParsing/ITableImporter.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"

#include <nlohmann/json_fwd.hpp>

namespace engine {
class AssetDatabase;
class AssetLoadContext;
} // namespace engine

namespace Kavo::BattlePass {

class BattlePassConfigReactiveAsset final : public ReactiveAssets::ReactiveAsset<BattlePassConfig>,
                                            public CSVParsing::ITableImporter {
public:
    // Fills the default config from the table's item whose "Id" is this asset's id, keeping each
    // existing track's IsUnlockedByDefault and Purchase. Only an import tool can write the default.
    void Import(const CSVParsing::Table& table) override;
    // Validate of the default config.
    void Validate() const;
    const sys::Ref<BattlePassConfig>& Default() const { return DefaultValue(); }
};

class BattlePassControllerReactiveAsset final : public ReactiveAssets::ReactiveAsset<IBattlePassController> {
};

// The config as an asset file holds it ("Tracks": [{"RewardsPerLevel": [bundle...],
// "IsUnlockedByDefault": true, "Purchase": "path"}], "RequiredProgressPerLevel": [0, ...], ...).
sys::Ref<BattlePassConfig> ReadBattlePassConfig(const nlohmann::json& json, engine::AssetLoadContext& ctx);

// Registers "BattlePassConfigReactiveAsset" and "BattlePassControllerReactiveAsset".
void RegisterBattlePassAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::BattlePass
