// One real-money offer of gems: finds the offer at its index among the shop's hard-currency
// offers, shows the store's price on its in-app option presenter and the amount it grants, and
// flies that many gem icons from itself after each purchase of it.
#pragma once

#include "Inventory/Presentation/Shop/ShopOfferInAppPurchasePurchaseOptionPresenter.h"
#include "Inventory/Runtime/Shop/IShopController.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "UI/FlyingIcons/IFlyingIconsController.h"
#include "UI/Text/TextView.h"

#include <cstdint>

namespace Kavo::Ringfort::Presentation {

class HardCurrencyShopOfferPresenter final
    : public ReactiveAssets::ReactiveAssetReferenceComponent<Shop::IShopController> {
public:
    static constexpr const char* CategoryId = "HardCurrencyOffers";

    sys::Ref<Shop::Presentation::ShopOfferInAppPurchasePurchaseOptionPresenter>
        inAppPurchasePurchaseOptionPresenter;
    // Argument 0: the amount of gems.
    sys::Ref<UI::TextView> amountText;
    sys::Ref<ReactiveAssets::ReactiveAssetReference<FlyingIcons::IFlyingIconsController>>
        flyingIconsController =
            sys::MakeRef<ReactiveAssets::ReactiveAssetReference<FlyingIcons::IFlyingIconsController>>();
    // The offer's index in its category.
    std::int32_t index = 0;

protected:
    void OnModelChanged(const sys::Ref<Shop::IShopController>& model) override;
};

} // namespace Kavo::Ringfort::Presentation
