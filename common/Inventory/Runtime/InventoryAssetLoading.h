// Loading the inventory's asset classes and item bundles from asset files. A bundle is written as
// {"simpleItems": [{"Id": "hero-gunner"}], "intItems": [{"Id": "gems", "Amount": 5}],
//  "floatItems": [...], "bigNumberItems": [{"Id": "soft-currency", "Amount": "1.5E+3"}]}, every
// key optional; a big-number amount is a number or a BigNumber text.
#pragma once

#include "Inventory/Runtime/Items/StackableInventoryItems/SerializableInventoryItemCollection.h"
#include "engine/AssetDatabase.h"

#include <nlohmann/json_fwd.hpp>

namespace Kavo::Inventory {

// A malformed bundle fails naming the asset file.
SerializableInventoryItemCollection ReadSerializableInventoryItemCollection(const nlohmann::json& json,
                                                                            engine::AssetLoadContext& ctx);

void RegisterInventoryAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::Inventory
