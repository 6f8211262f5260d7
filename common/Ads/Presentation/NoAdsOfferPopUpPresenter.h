// The no-ads offer pop-up: the no-ads offer's store option with its price, close buttons that
// unload the pop-up, and after a purchase of the offer a celebration, then the pop-up unloads.
#pragma once

#include "Inventory/Presentation/Shop/ShopOfferInAppPurchasePurchaseOptionPresenter.h"
#include "Inventory/Runtime/Shop/IShopController.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "SceneManagement/ISceneLoader.h"
#include "ScreenEffects/IScreenEffect.h"
#include "engine/ui/Button.h"

#include <vector>

namespace Kavo::Ads::Presentation {

class NoAdsOfferPopUpPresenter final
    : public ReactiveAssets::ReactiveAssetReferenceComponent<Shop::IShopController> {
public:
    static constexpr const char* CategoryId = "SpecialOffers";
    static constexpr const char* NoAdsOfferId = "com.hollowpine.template.noads";

    // The pop-up's own scene.
    sys::Ref<ReactiveAssets::ReactiveAssetReference<SceneManagement::ISceneLoader>> sceneLoader =
        sys::MakeRef<ReactiveAssets::ReactiveAssetReference<SceneManagement::ISceneLoader>>();
    sys::Ref<ReactiveAssets::ReactiveAssetReference<ScreenEffects::IScreenEffect>> celebrateScreenEffect =
        sys::MakeRef<ReactiveAssets::ReactiveAssetReference<ScreenEffects::IScreenEffect>>();
    sys::Ref<Shop::Presentation::ShopOfferInAppPurchasePurchaseOptionPresenter>
        inAppPurchasePurchaseOptionPresenter;
    std::vector<sys::Ref<engine::Button>> closeButtons;

protected:
    void OnModelChanged(const sys::Ref<Shop::IShopController>& model) override;

private:
    static tasks::Task<> CelebrateThenUnload(std::weak_ptr<engine::Component> weak,
                                             sys::Ref<ScreenEffects::IScreenEffect> effect,
                                             sys::Ref<SceneManagement::ISceneLoader> loader);
    void Unload() const;

    bool isCelebrating_ = false;
};

} // namespace Kavo::Ads::Presentation
