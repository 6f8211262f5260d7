// The energy offer pop-up: shows the energy and the time to the next point, and refills one
// energy for hard currency (too little opens the shop instead) or for a rewarded advert. A
// successful advert always pays its energy, even when the pop-up has gone meanwhile; only the
// flying icon and the unload need the pop-up still there.
#pragma once

#include "Ads/IRewardedAd.h"
#include "Energy/Runtime/IEnergySystem.h"
#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "ReactiveAssets/Runtime/ReadOnlyReactiveAsset.h"
#include "SceneManagement/ISceneLoader.h"
#include "UI/FlyingIcons/IFlyingIconsController.h"
#include "UI/Text/TextView.h"
#include "UI/Text/TimeSpanView.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "tasks/Task.h"

#include <cstdint>

namespace Kavo::Template::Energy::Presentation {

struct EnergyOfferPopUpSettings {
    template <class T> using Asset = sys::Ref<ReactiveAssets::ReadOnlyReactiveAsset<T>>;

    Asset<Kavo::Inventory::IInventoryItemCollection> inventory;
    Asset<FlyingIcons::IFlyingIconsController> energyFlyingIconsController;
    // This pop-up's own loader, and the shop's (in this game the loader of "s_ShopPage").
    Asset<SceneManagement::ISceneLoader> sceneLoader;
    Asset<SceneManagement::ISceneLoader> shopPopUpLoader;
    Asset<Kavo::Ads::IRewardedAd> rewardedAd;

    sys::Ref<UI::TextView> energyAmountTextView;
    sys::Ref<UI::TimeSpanView> refillTimeSpanView;
    sys::Ref<engine::GameObject> maxLivesView;
    sys::Ref<UI::TextView> buyRefillHardCurrencyCostText;
    sys::Ref<engine::Button> buyRefillButton;
    sys::Ref<engine::Button> adRefillButton;
    std::int32_t refillHardCurrencyCost = 0;
};

class EnergyOfferPopUp : public ReactiveAssets::ReactiveAssetReferenceComponent<Kavo::Energy::IEnergySystem> {
public:
    static constexpr const char* SinkName = "energy-offer-pop-up";
    static constexpr const char* FaucetName = "energy-offer-pop-up";
    static constexpr const char* FaucetNameAd = "energy-offer-pop-up-ad";
    static constexpr const char* HardCurrencyId = "hard-currency";
    static constexpr const char* EnergyId = "energy";

    EnergyOfferPopUp() = default;
    EnergyOfferPopUp(const EnergyOfferPopUp& other) = default;
    ENGINE_CLONEABLE(EnergyOfferPopUp)
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(settings.energyAmountTextView);
        map.Remap(settings.refillTimeSpanView);
        map.Remap(settings.maxLivesView);
        map.Remap(settings.buyRefillHardCurrencyCostText);
        map.Remap(settings.buyRefillButton);
        map.Remap(settings.adRefillButton);
    }

    EnergyOfferPopUpSettings settings;

    bool IsWatchingAd() const { return isWatchingAd_; }

protected:
    void OnModelChanged(const sys::Ref<Kavo::Energy::IEnergySystem>& model) override;

private:
    void UpdateView(const Kavo::Energy::IEnergySystem& model);
    // Clicks reach `onClick` only while the pop-up's scene takes input.
    void SubscribeClicks(const sys::Ref<engine::Button>& button, void (EnergyOfferPopUp::*onClick)());
    void OnBuyClicked();
    void OnAdClicked();
    // Holds what it needs itself, so that it may run past the pop-up.
    static tasks::Task<>
    WatchAd(std::weak_ptr<engine::Component> weak, sys::Ref<Kavo::Ads::IRewardedAd> ad,
            EnergyOfferPopUpSettings::Asset<Kavo::Inventory::IInventoryItemCollection> inventory);
    // Bursts one icon from `button` and unloads the pop-up.
    void Close(const sys::Ref<engine::Button>& button);

    bool isWatchingAd_ = false;
};

} // namespace Kavo::Template::Energy::Presentation
