// The reactive asset through which the out-of-currency pop-up reaches the offer pop-up handler.
#pragma once

#include "Inventory/Runtime/Items/InsufficientAmountHandling/OfferPopUp/IInsufficientAmountOfferPopUpHandler.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"

namespace engine {
class AssetDatabase;
}

namespace Kavo::Inventory {

class InsufficientAmountOfferPopUpHandlerReactiveAsset
    : public ReactiveAssets::ReactiveAsset<IInsufficientAmountOfferPopUpHandler> {};

// Registers "InsufficientAmountOfferPopUpHandlerReactiveAsset" (the start-up step that builds the
// handler fills it).
void RegisterInsufficientAmountOfferPopUpAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::Inventory
