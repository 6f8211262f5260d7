/*
 * Resolves the configured offer once, in Awake, and passes it on by setting the view's model. Each
 * of the two failures is logged and ends the method before the model is touched, so the view is
 * never handed a null offer from here.
 */
#include "Inventory/Presentation/Shop/ShopOfferPresenter.h"

#include "engine/GameObject.h"
#include "system/Log.h"

namespace Kavo::Shop::Presentation {

// The shop reference gets its own copy, while the view pointer still names the original's view
// until RemapReferences runs.
ShopOfferPresenter::ShopOfferPresenter(const ShopOfferPresenter& other)
    : sys::Object(other), engine::Behaviour(other),
      shopController(
          other.shopController
              ? sys::MakeRef<ReactiveAssets::ReactiveAssetReference<IShopController>>(*other.shopController)
              : nullptr),
      categoryId(other.categoryId), indexInCategory(other.indexInCategory),
      shopOfferPresenter(other.shopOfferPresenter) {}

void ShopOfferPresenter::Awake() {
    auto shop = shopController ? shopController->Value() : nullptr;
    auto offer = shop ? shop->FindOffer(categoryId, indexInCategory) : nullptr;
    if (!offer) {
        sys::Log::Error(
            "ShopOfferPresenter on '" + Name() + "': " +
            (shop ? "the shop has no offer " + ShopOfferController::GetDefaultId(categoryId, indexInCategory)
                  : std::string("no shop is bound")) +
            "; the offer is hidden");
        // Only a missing offer hides the object; a missing view below leaves it as it is.
        GetGameObject()->SetActive(false);
        return;
    }
    if (!shopOfferPresenter || !shopOfferPresenter->Model()) {
        sys::Log::Error("ShopOfferPresenter on '" + Name() + "' has no offer view to show " + offer->Id() +
                        " in");
        return;
    }
    shopOfferPresenter->Model()->Set(offer);
}

} // namespace Kavo::Shop::Presentation
