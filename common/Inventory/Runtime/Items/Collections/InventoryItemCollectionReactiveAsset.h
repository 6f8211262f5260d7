// The reactive asset through which components reach the bound item collection.
#pragma once

#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"

namespace Kavo::Inventory {

class InventoryItemCollectionReactiveAsset : public ReactiveAssets::ReactiveAsset<IInventoryItemCollection> {
};

} // namespace Kavo::Inventory
