// The items a new player receives, and the one grant of them at the first session.
#pragma once

#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/SerializableInventoryItemCollection.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "system/Object.h"

#include <cstdint>

namespace engine {
class AssetDatabase;
}

namespace Kavo::Quarrykin::Inventory {

class StartingInventoryConfig final : public sys::Object {
public:
    Kavo::Inventory::SerializableInventoryItemCollection StartingInventory;
};

class StartingInventoryConfigReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<StartingInventoryConfig> {};

// When the saved session count is 0, adds the starting inventory (without a faucet) and raises the
// saved count to 1 at once, so that any write that holds the grant also says it was made: a kill
// after that write cannot lead to a second grant. True when it granted.
bool GrantStartingInventory(std::int32_t& savedSessionCount,
                            Kavo::Inventory::IInventoryItemCollection& inventory,
                            const StartingInventoryConfig& config);

// Registers "StartingInventoryConfigReactiveAsset": {"StartingInventory": <item bundle>}.
void RegisterStartingInventoryAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::Quarrykin::Inventory
