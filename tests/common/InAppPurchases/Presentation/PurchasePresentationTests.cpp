/*
 * Drives the purchase UI components against a local store with two products, stepping the engine
 * by hand. Objects are created inactive, given their components and settings, then activated, so
 * that a component first becomes active with its settings complete. Products are made before
 * StartStore, and the tests compare what is shown before and after the store has started.
 */
#include "Ads/Presentation/NoAdsSwitcher.h"
#include "InAppPurchases/ConsumableInAppPurchase.h"
#include "InAppPurchases/InAppPurchaseReactiveAssets.h"
#include "InAppPurchases/IsPurchasedFollower.h"
#include "InAppPurchases/Presentation/BuyIAPButton.h"
#include "InAppPurchases/Presentation/RestoreIOSPurchasesButton.h"
#include "engine/ui/Text.h"
#include "platform/engine/core/EngineTestSupport.h"
#include "services/store/LocalStore.h"

#include <gtest/gtest.h>

using namespace Kavo::InAppPurchases;

namespace {

class PurchasePresentationTest : public enginetest::EngineTest {
protected:
    // Disposes the manager while the engine in the base class still exists, because derived
    // destructors run first.
    ~PurchasePresentationTest() override { manager->Dispose(); }

    // The product starts as not owned. It has to be made before StartStore, so that it is
    // registered when the manager starts.
    sys::Ref<NonConsumableInAppPurchase> NoAds() {
        auto product = sys::MakeRef<NonConsumableInAppPurchase>("noads", manager, nullptr, nullptr, false);
        product->Initialize();
        return product;
    }
    void StartStore() {
        manager->Initialize();
        Step(3);
    }

    // Declared before the manager, whose initialiser uses it; members are initialised in
    // declaration order.
    sys::Ref<services::LocalStore> store =
        sys::MakeRef<services::LocalStore>(services::LocalStore::ParseCatalogue(
            R"({"products": [{"id": "noads", "type": "NonConsumable", "priceText": "$2.99"},
                         {"id": "gems", "type": "Consumable", "priceText": "$0.99"}]})"));
    sys::Ref<InAppPurchaseManager> manager =
        sys::MakeRef<InAppPurchaseManager>(store, sys::MakeRef<services::LocalCrashReporter>());
};

} // namespace

TEST_F(PurchasePresentationTest, TheSwitcherShowsTheObjectsOfTheOwnershipState) {
    auto product = NoAds();
    auto asset = sys::MakeRef<NonConsumableInAppPurchaseReactiveAsset>();
    asset->ResetValue();
    asset->SetValue(product);
    auto noAdsObject = engine::GameObject::Create("Thanks");
    auto adsObject = engine::GameObject::Create("WatchAdvert");
    auto host = engine::GameObject::Create("Switcher");
    host->SetActive(false);
    auto switcher = host->AddComponent<Kavo::Ads::Presentation::NoAdsSwitcher>();
    switcher->settings.noAdsObjects = {noAdsObject};
    switcher->settings.adsObjects = {adsObject};
    // The switcher gets the product through the asset, which already holds it at this point.
    switcher->Model()->SetAsset(asset);
    host->SetActive(true);
    // Nothing is owned yet and the store has not started, so the advert object is the one shown.
    EXPECT_FALSE(noAdsObject->ActiveSelf());
    EXPECT_TRUE(adsObject->ActiveSelf());

    StartStore();
    auto purchase = product->PurchaseAsync(std::nullopt);
    Step(3);
    ASSERT_EQ(purchase.Result(), PurchaseResultState::Success);
    // The purchase alone flips both objects; the test does not touch the switcher again.
    EXPECT_TRUE(noAdsObject->ActiveSelf());
    EXPECT_FALSE(adsObject->ActiveSelf());
}

TEST_F(PurchasePresentationTest, TheBuyButtonFollowsAvailabilityShowsThePriceAndBuys) {
    auto gems = sys::MakeRef<ConsumableInAppPurchase>("gems", manager, nullptr, nullptr);
    gems->Initialize();
    auto host = engine::GameObject::Create("Buy");
    host->SetActive(false);
    auto button = host->AddComponent<engine::Button>();
    host->AddComponent<engine::Text>();
    auto price = host->AddComponent<Kavo::UI::TextView>();
    auto buy = host->AddComponent<Presentation::BuyIAPButton>();
    buy->settings = {button, gems, price};
    host->SetActive(true);
    EXPECT_FALSE(button->Interactable());
    // Before the start there is no price to read, so the label falls back to this text and the
    // button is locked. Afterwards the label shows the catalogue's priceText.
    EXPECT_EQ(price->GetText(), "Not available");

    StartStore();
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(price->GetText(), "$0.99");
    button->OnClick().Invoke();
    Step(3);
    EXPECT_EQ(store->PurchaseRequests(), std::vector<std::string>{"gems"});

    // Disabling the component must cut the link to the button. The click is still raised, but the
    // request count stays at 1.
    buy->SetEnabled(false);
    button->OnClick().Invoke();
    Step(3);
    EXPECT_EQ(store->PurchaseRequests().size(), 1u);
}

TEST_F(PurchasePresentationTest, TheRestoreButtonHidesItselfOnThisPlatform) {
    auto host = engine::GameObject::Create("Restore");
    host->SetActive(false);
    auto button = host->AddComponent<engine::Button>();
    auto restore = host->AddComponent<Presentation::RestoreIOSPurchasesButton>();
    // Reset finds the Button on the same object and stores it in the settings, so it needs no
    // manual wiring.
    restore->Reset();
    EXPECT_EQ(restore->settings.button, button);
    host->SetActive(true);
    // The object was activated one line earlier, so it is the component that switched it off
    // again.
    EXPECT_FALSE(host->ActiveSelf());
}

TEST_F(PurchasePresentationTest, OwnershipFollowsWhicheverProductTheSlotHolds) {
    auto slot = sys::MakeRef<rx::ReactiveProperty<sys::Ref<NonConsumableInAppPurchase>>>(nullptr);
    auto owned = FollowIsPurchased(slot);
    // An empty slot counts as not owned.
    EXPECT_FALSE(owned->Value());
    // Neither this product nor the manager is initialised, so the ownership seen below can come
    // only from the last constructor argument, the saved flag.
    auto saved = sys::MakeRef<NonConsumableInAppPurchase>("noads", manager, nullptr, nullptr, true);
    slot->SetValue(saved);
    EXPECT_TRUE(owned->Value());
    slot->SetValue(nullptr);
    EXPECT_FALSE(owned->Value());
}
