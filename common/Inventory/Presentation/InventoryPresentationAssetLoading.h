// Loading the asset classes of item presentation. A configuration is written as
// {"TypeId": "soft-currency", "Singular": "Coin", "Plural": "Coins", "Description": "...",
//  "TextSpriteTag": "<sprite name=coin>", "Sprite": [{"Sprite": "Sprites/Coin.png", "MinPixelSize": 0}],
//  "DoNotPresentNegativeAmount": true, "PrimaryPresentationColor": {"r":1,"g":1,"b":1,"a":1}, ...}.
#pragma once

#include "Inventory/Presentation/InventoryItemPresentationConfig.h"
#include "engine/AssetDatabase.h"

#include <nlohmann/json_fwd.hpp>

namespace Kavo::Inventory {

sys::Ref<InventoryItemPresentationConfig> ReadInventoryItemPresentationConfig(const nlohmann::json& json,
                                                                              engine::AssetLoadContext& ctx);

void RegisterInventoryPresentationAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::Inventory
