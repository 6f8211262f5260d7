// The reactive asset through which presenters reach the item presentation provider.
#pragma once

#include "Inventory/Presentation/IInventoryItemPresentationProvider.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"

namespace Kavo::Inventory {

class InventoryItemPresentationProviderReactiveAsset
    : public ReactiveAssets::ReactiveAsset<IInventoryItemPresentationProvider> {};

} // namespace Kavo::Inventory
