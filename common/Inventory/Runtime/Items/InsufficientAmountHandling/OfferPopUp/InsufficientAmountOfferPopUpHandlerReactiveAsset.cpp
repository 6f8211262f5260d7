/*
 * Ties the asset type to its text name in the given database. The name is a literal, so renaming
 * the C++ class leaves it unchanged.
 */
#include "Inventory/Runtime/Items/InsufficientAmountHandling/OfferPopUp/InsufficientAmountOfferPopUpHandlerReactiveAsset.h"

#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"

namespace Kavo::Inventory {

void RegisterInsufficientAmountOfferPopUpAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<InsufficientAmountOfferPopUpHandlerReactiveAsset>(
        db, "InsufficientAmountOfferPopUpHandlerReactiveAsset");
}

} // namespace Kavo::Inventory
