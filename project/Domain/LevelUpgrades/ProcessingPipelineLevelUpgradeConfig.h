// Designer data of a level upgrade: the pipelines it feeds, how each takes its value, and per level
// the values and the price of reaching it. Level 0 applies before any purchase and costs nothing.
#pragma once

#include "BigNumbers/BigNumber.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/SerializableInventoryItemCollection.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "system/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class AssetDatabase;
}

namespace Kavo::Ringfort::LevelUpgrades {

class ProcessingPipelineLevelUpgradeConfig final : public sys::Object {
public:
    enum class Type { Additive = 0, Multiplier = 1 };

    struct Level {
        // One per pipeline id, in the same order.
        std::vector<BigNumbers::BigNumber> Values;
        Kavo::Inventory::SerializableInventoryItemCollection Cost;
    };

    std::vector<std::string> ProcessingPipelineIds;
    std::vector<Type> Types;
    std::vector<Level> Levels;

    std::int32_t MaxLevel() const { return static_cast<std::int32_t>(Levels.size()) - 1; }
};

class ProcessingPipelineLevelUpgradeConfigReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<ProcessingPipelineLevelUpgradeConfig> {};

// Registers "ProcessingPipelineLevelUpgradeConfigReactiveAsset", whose value is
// {"ProcessingPipelineIds": ["Income-LemonadeStand"], "Types": ["Additive"] or [0],
//  "Levels": [{"Values": [1 or "1.5K"], "Cost": <item bundle>}]}.
void RegisterLevelUpgradesAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::Ringfort::LevelUpgrades
