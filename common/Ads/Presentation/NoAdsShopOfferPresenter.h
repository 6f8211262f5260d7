// The no-ads offer on the shop page: the first special offer's store option with its price, its
// card shown exactly while that option can be bought (so it goes once no-ads is owned).
#pragma once

#include "Inventory/Presentation/Shop/ShopOfferInAppPurchasePurchaseOptionPresenter.h"
#include "Inventory/Runtime/Shop/IShopController.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "engine/GameObject.h"

namespace Kavo::Ads::Presentation {

class NoAdsShopOfferPresenter final
    : public ReactiveAssets::ReactiveAssetReferenceComponent<Shop::IShopController> {
public:
    static constexpr const char* CategoryId = "SpecialOffers";

    sys::Ref<Shop::Presentation::ShopOfferInAppPurchasePurchaseOptionPresenter>
        inAppPurchasePurchaseOptionPresenter;
    // What is shown while the option is available: the card, a child of the presenter's object, so
    // that hiding it does not stop the presenter hearing that the option became available again.
    // Without one, the presenter's own object.
    sys::Ref<engine::GameObject> offerObject;

protected:
    void OnModelChanged(const sys::Ref<Shop::IShopController>& model) override;
};

} // namespace Kavo::Ads::Presentation
