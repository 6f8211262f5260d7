/*
 * Gives one unit of energy for hard currency or for a watched advert, and shows the energy state
 * meanwhile. Setting the model subscribes the view refresh and both buttons. Either way of paying
 * adds the energy to the inventory first and then goes through Close, which bursts an icon from
 * the button and unloads the scene. Callbacks reach the pop-up through a weak reference and Lock,
 * so they leave it alone once it has gone.
 */
#include "Presentation/Energy/EnergyOfferPopUp.h"

#include "SceneManagement/SceneManagementExtensions.h"
#include "rx/Operators.h"
#include "system/Log.h"

#include <vector>

namespace Kavo::Template::Energy::Presentation {

namespace {

// An unset asset and an asset without a value both end as null with a logged error, so callers
// need only one check.
template <class T> sys::Ref<T> ValueOf(const EnergyOfferPopUpSettings::Asset<T>& asset, const char* name) {
    auto value = asset ? asset->Value() : nullptr;
    if (!value) {
        sys::Log::Error(std::string("The energy offer pop-up has no ") + name);
    }
    return value;
}

// The static cast holds only because the weak references passed in come from an EnergyOfferPopUp.
// An object still referenced but no longer alive counts as gone.
sys::Ref<EnergyOfferPopUp> Lock(const std::weak_ptr<engine::Component>& weak) {
    auto self = std::static_pointer_cast<EnergyOfferPopUp>(weak.lock());
    return self && self->IsAlive() ? self : nullptr;
}

} // namespace

void EnergyOfferPopUp::OnModelChanged(const sys::Ref<Kavo::Energy::IEnergySystem>& model) {
    std::weak_ptr<engine::Component> weak = weak_from_this();
    // Either value can change what UpdateView shows, so both feed one refresh.
    auto changes = rx::Merge(std::vector<sys::Ref<rx::IObservable<rx::Unit>>>{
        rx::AsUnitObservable(model->Energy()), rx::AsUnitObservable(model->HasInfiniteEnergy())});
    ModelSubscriptions().Add(changes->Subscribe([weak, model](const rx::Unit&) {
        if (auto self = Lock(weak)) {
            self->UpdateView(*model);
        }
    }));
    if (settings.buyRefillHardCurrencyCostText) {
        settings.buyRefillHardCurrencyCostText->Set(sys::Any(settings.refillHardCurrencyCost), 0);
    }
    SubscribeClicks(settings.buyRefillButton, &EnergyOfferPopUp::OnBuyClicked);
    SubscribeClicks(settings.adRefillButton, &EnergyOfferPopUp::OnAdClicked);
}

void EnergyOfferPopUp::SubscribeClicks(const sys::Ref<engine::Button>& button,
                                       void (EnergyOfferPopUp::*onClick)()) {
    if (!button) {
        return;
    }
    std::weak_ptr<engine::Component> weak = weak_from_this();
    ModelSubscriptions().Add(SceneManagement::SceneManagementExtensions::SubscribeWhereSceneIsInteractable(
        button->OnClickAsObservable(), *this, [weak, onClick](const rx::Unit&) {
            if (auto self = Lock(weak)) {
                (self.get()->*onClick)();
            }
        }));
}

void EnergyOfferPopUp::UpdateView(const Kavo::Energy::IEnergySystem& model) {
    const std::int32_t energy = model.Energy()->Value();
    if (settings.energyAmountTextView) {
        settings.energyAmountTextView->Set(sys::Any(energy), 0);
    }
    if (settings.refillTimeSpanView) {
        settings.refillTimeSpanView->SetTimespan(model.GetTimeToNextRefill(), std::vector<std::string>{});
    }
    if (settings.maxLivesView && settings.maxLivesView->IsAlive()) {
        // With a maximum of 5, an energy of 5 or more shows the view; infinite energy shows it at
        // any amount.
        settings.maxLivesView->SetActive(model.HasInfiniteEnergy()->Value() ||
                                         energy >= model.Config()->MaxEnergy());
    }
}

void EnergyOfferPopUp::OnBuyClicked() {
    auto inventory = ValueOf(settings.inventory, "inventory");
    if (!inventory) {
        return;
    }
    // The energy is added only once the price has been taken. If that fails, the shop is opened
    // and this pop-up is not closed.
    if (inventory->TryRemove<std::int32_t>(HardCurrencyId, settings.refillHardCurrencyCost, SinkName)) {
        inventory->Add<std::int32_t>(EnergyId, 1, FaucetName);
        Close(settings.buyRefillButton);
        return;
    }
    if (auto shop = ValueOf(settings.shopPopUpLoader, "shop pop-up loader")) {
        shop->Load();
    }
}

void EnergyOfferPopUp::OnAdClicked() {
    if (isWatchingAd_) {
        return;
    }
    auto ad = ValueOf(settings.rewardedAd, "rewarded advert");
    if (!ad) {
        return;
    }
    // Set before the task starts: one that finished at once would clear the flag first, and it
    // would then stay true and block later adverts.
    isWatchingAd_ = true;
    WatchAd(weak_from_this(), ad, settings.inventory).Forget();
}

// The parameters are taken by value because the coroutine goes on after OnAdClicked has returned
// and needs its own copies.
tasks::Task<> EnergyOfferPopUp::WatchAd(
    std::weak_ptr<engine::Component> weak, sys::Ref<Kavo::Ads::IRewardedAd> ad,
    EnergyOfferPopUpSettings::Asset<Kavo::Inventory::IInventoryItemCollection> inventory) {
    // Starts as a failure, so an advert that throws gives no energy.
    auto result = Kavo::Ads::IRewardedAd::ShowResult::Failure;
    try {
        result = co_await ad->Show();
    } catch (const std::exception& e) {
        sys::Log::Error("The energy offer's advert failed");
        sys::Log::Exception(e);
    }
    // The player watched it: the energy is theirs whether or not the pop-up is still there.
    if (result == Kavo::Ads::IRewardedAd::ShowResult::Success) {
        if (auto items = ValueOf(inventory, "inventory")) {
            items->Add<std::int32_t>(EnergyId, 1, FaucetNameAd);
        }
    }
    auto self = Lock(weak);
    if (!self) {
        co_return;
    }
    // Cleared after a failure too, so the player can try again.
    self->isWatchingAd_ = false;
    if (result == Kavo::Ads::IRewardedAd::ShowResult::Success) {
        self->Close(self->settings.adRefillButton);
    }
}

void EnergyOfferPopUp::Close(const sys::Ref<engine::Button>& button) {
    // The icons are optional, so their absence is not logged. The burst comes before the unload
    // because it needs the button's position.
    auto icons =
        settings.energyFlyingIconsController ? settings.energyFlyingIconsController->Value() : nullptr;
    if (icons && button && button->IsAlive()) {
        icons->Burst(button->GetTransform()->Position(), 1);
    }
    if (auto loader = ValueOf(settings.sceneLoader, "scene loader")) {
        loader->Unload();
    }
}

} // namespace Kavo::Template::Energy::Presentation
