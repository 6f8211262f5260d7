// The reactive asset through which presenters reach the bound shop.
#pragma once

#include "Inventory/Runtime/Shop/IShopController.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"

namespace Kavo::Shop {

class ShopControllerReactiveAsset : public ReactiveAssets::ReactiveAsset<IShopController> {};

} // namespace Kavo::Shop
