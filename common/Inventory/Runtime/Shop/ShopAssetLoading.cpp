/*
 * Ties the type ShopControllerReactiveAsset to the class name "ShopControllerReactiveAsset" in the
 * asset database it is given, by way of the reactive-asset registration helper.
 */
#include "Inventory/Runtime/Shop/ShopAssetLoading.h"

#include "Inventory/Runtime/Shop/ShopControllerReactiveAsset.h"
#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"

namespace Kavo::Shop {

void RegisterShopAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<ShopControllerReactiveAsset>(db,
                                                                            "ShopControllerReactiveAsset");
}

} // namespace Kavo::Shop
