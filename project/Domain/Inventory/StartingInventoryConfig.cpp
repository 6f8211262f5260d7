/*
 * Decides from the saved session count whether a player still gets the starting items, and builds
 * the config holding those items from JSON when its asset loads.
 */
#include "Domain/Inventory/StartingInventoryConfig.h"

#include "Inventory/Runtime/InventoryAssetLoading.h"
#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"

namespace Kavo::Quarrykin::Inventory {

bool GrantStartingInventory(std::int32_t& savedSessionCount,
                            Kavo::Inventory::IInventoryItemCollection& inventory,
                            const StartingInventoryConfig& config) {
    // Any count other than 0 means no grant, so calling this again after a grant adds nothing.
    if (savedSessionCount != 0) {
        return false;
    }
    // If the add throws, the count stays 0 and a later call can still grant.
    inventory.Add(config.StartingInventory.Items(), std::string());
    savedSessionCount = 1;
    return true;
}

void RegisterStartingInventoryAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<StartingInventoryConfigReactiveAsset>(
        db, "StartingInventoryConfigReactiveAsset",
        [](const nlohmann::json& json, engine::AssetLoadContext& ctx) {
            auto config = sys::MakeRef<StartingInventoryConfig>();
            // Without the key the config keeps its default-constructed collection and still loads.
            if (auto it = json.find("StartingInventory"); it != json.end()) {
                config->StartingInventory =
                    Kavo::Inventory::ReadSerializableInventoryItemCollection(*it, ctx);
            }
            return config;
        });
}

} // namespace Kavo::Quarrykin::Inventory
