// The asset that holds one item type's display data; the designers fill its value.
#pragma once

#include "Inventory/Presentation/InventoryItemPresentationConfig.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"

namespace Kavo::Inventory {

class InventoryItemPresentationConfigReactiveAsset
    : public ReactiveAssets::ReactiveAsset<InventoryItemPresentationConfig> {};

} // namespace Kavo::Inventory
