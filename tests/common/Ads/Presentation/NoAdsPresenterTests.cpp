/*
 * Checks the two places that sell the no-ads offer: a pop-up, which celebrates a purchase and then
 * unloads its scene, and a shop card, which is shown only while the offer can be bought. Both get
 * the same shop as their model and contain a purchase option with a button and a price. Each test
 * wires its presenter on an inactive object and activates it last, then presses buttons or changes
 * the product's availability. The outcome is read from a loader that counts unloads, from the
 * product's confirmations and from the card's active state.
 */
#include "Ads/Presentation/NoAdsOfferPopUpPresenter.h"
#include "Ads/Presentation/NoAdsShopOfferPresenter.h"
#include "Inventory/Runtime/Items/Collections/InventoryItemCollection.h"
#include "Inventory/Runtime/Items/SimpleInventoryItem.h"
#include "Inventory/Runtime/Shop/PurchaseOptions/FreePurchaseOption.h"
#include "Inventory/Runtime/Shop/PurchaseOptions/InAppPurchasePurchaseOption.h"
#include "Inventory/Runtime/Shop/PurchaseRewards/SimpleInventoryItemPurchaseReward.h"
#include "Inventory/Runtime/Shop/ShopController.h"
#include "ScreenEffects/ScreenEffect.h"
#include "ScreenEffects/ScreenEffectParticlesPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "project/Presentation/Meta/MetaTestSupport.h"

using namespace metatests;
using namespace Kavo::Shop;
using Kavo::Ads::Presentation::NoAdsOfferPopUpPresenter;
using Kavo::Ads::Presentation::NoAdsShopOfferPresenter;

namespace {

struct NoAdsTest : ScreenTest {
    sys::Ref<Kavo::Inventory::InventoryItemCollection> inventory =
        sys::MakeRef<Kavo::Inventory::InventoryItemCollection>(
            std::vector<sys::Ref<Kavo::Inventory::IInventoryItem>>{});
    // Stands in for the store: its availability can be switched by a test, and it counts the
    // confirmed purchases.
    sys::Ref<FakeProduct> product = sys::MakeRef<FakeProduct>("com.hollowpine.template.noads", "$4.99");
    sys::Ref<InAppPurchasePurchaseOption> option = sys::MakeRef<InAppPurchasePurchaseOption>(product);
    sys::Ref<FreePurchaseOption> free = sys::MakeRef<FreePurchaseOption>();
    sys::Ref<ShopController> shop;
    sys::Ref<CountingLoader> loader = sys::MakeRef<CountingLoader>();

    void SetUp() override {
        ScreenTest::SetUp();
        // The options are made ready before they are put into the shop's offers.
        option->Initialize();
        free->Initialize();
        // Builds a one-entry reward list that puts the item with the given id into the shared
        // inventory.
        auto reward = [this](const std::string& id) {
            return std::vector<sys::Ref<IPurchaseReward>>{
                sys::MakeRef<SimpleInventoryItemPurchaseReward>(inventory, id, "reward-" + id)};
        };
        // Both offers are in one category, at positions 0 and 1, so the pop-up has to tell the
        // no-ads offer from a neighbour.
        shop = sys::MakeRef<ShopController>(std::vector<sys::Ref<ShopOfferController>>{
            sys::MakeRef<ShopOfferController>("com.hollowpine.template.noads", "No ads", "SpecialOffers", 0,
                                              reward("no-ads"), option),
            sys::MakeRef<ShopOfferController>("starter", "Starter", "SpecialOffers", 1, reward("starter"),
                                              free)});
    }
    void TearDown() override {
        option->Dispose();
        free->Dispose();
        ScreenTest::TearDown();
    }

    struct OptionView {
        sys::Ref<Presentation::ShopOfferInAppPurchasePurchaseOptionPresenter> presenter;
        sys::Ref<Kavo::UI::TextView> price;
    };
    // The pop-up selling the shop's no-ads offer, celebrating with `effect`; returns its option.
    OptionView NewPopUp(const sys::Ref<Kavo::ScreenEffects::IScreenEffect>& effect) {
        auto object = Child("NoAdsOfferPopUp");
        // Kept inactive while its references are set; the presenter then starts with its option,
        // loader, effect and shop in place. Activating it earlier would start it half wired.
        object->SetActive(false);
        auto presenter = object->AddComponent<NoAdsOfferPopUpPresenter>();
        // This local view hides the fixture's purchase option of the same name for the rest of the
        // method.
        auto option = NewOption(object);
        presenter->inAppPurchasePurchaseOptionPresenter = option.presenter;
        presenter->sceneLoader->Set(loader);
        presenter->celebrateScreenEffect->Set(effect);
        presenter->Model()->Set(shop);
        object->SetActive(true);
        return option;
    }
    // The parent decides what hides the option: for the shop it is the card, so button and price
    // disappear with it.
    OptionView NewOption(const sys::Ref<engine::GameObject>& parent) {
        auto buy = NewButton("Buy", parent);
        OptionView view{
            buy->GetGameObject()->AddComponent<Presentation::ShopOfferInAppPurchasePurchaseOptionPresenter>(),
            NewText("Price", "", 0, buy->GetGameObject())};
        view.presenter->SetButton(buy);
        view.presenter->costText = view.price;
        return view;
    }
};

} // namespace

TEST_F(NoAdsTest, ThePopUpSellsTheNoAdsOfferAndAfterItsPurchaseCelebratesThenUnloads) {
    auto effect = sys::MakeRef<Kavo::ScreenEffects::ScreenEffect>();
    auto option = NewPopUp(effect);
    EXPECT_EQ(option.price->GetText(), "$4.99");

    // Another offer's purchase leaves the pop-up open.
    shop->ShopOffersByCategoryId().find("SpecialOffers")->find(1)->get()->TryPurchase(free);
    EXPECT_EQ(loader->unloads, 0);

    // Buys through the product; the frame after it lets the celebration and the unload follow.
    option.presenter->Button()->Press();
    Frames(1);
    // The celebration has nobody to show it (no screen effects overlay): it completes at once, with a
    // warning, and the pop-up goes; a celebration that waited for its player would keep it forever.
    EXPECT_TRUE(Logged(Kavo::ScreenEffects::ScreenEffect::NoPlayerWarning));
    EXPECT_EQ(loader->unloads, 1);
    // The store purchase is confirmed exactly once, and the free purchase before it added nothing.
    EXPECT_EQ(product->confirmations, 1);
}

TEST_F(NoAdsTest, ThePopUpsCloseButtonsUnloadItOnlyWhileItsSceneTakesInput) {
    auto object = Child("NoAdsOfferPopUp");
    object->SetActive(false);
    auto presenter = object->AddComponent<NoAdsOfferPopUpPresenter>();
    auto later = NewButton("Later", object);
    auto cross = NewButton("Close", object);
    presenter->closeButtons = {later, cross};
    presenter->sceneLoader->Set(loader);
    presenter->Model()->Set(shop);
    object->SetActive(true);
    later->Press();
    cross->Press();
    // The loader only counts, so the pop-up is still there after the first press and the second
    // button can be tried too: one unload for each.
    EXPECT_EQ(loader->unloads, 2);
    // From here the scene takes no more input, so the next press must not ask for another unload.
    root->OnBeforeSceneUnload();
    later->Press();
    EXPECT_EQ(loader->unloads, 2);
}

TEST_F(NoAdsTest, TheShopCardShowsExactlyWhileTheOptionCanBeBoughtAndComesBackWhenTheStoreStarts) {
    // Set before the presenter starts, to check that the card is hidden from the beginning and not
    // only after a change.
    product->available->SetValue(false);
    auto holder = Child("NoAdsOffer");
    holder->SetActive(false);
    // The presenter sits on the holder and switches only this child. The holder stays active, so
    // the presenter can still react when the offer becomes available.
    auto card = Child("Card", holder);
    auto presenter = holder->AddComponent<NoAdsShopOfferPresenter>();
    auto option = NewOption(card);
    presenter->inAppPurchasePurchaseOptionPresenter = option.presenter;
    presenter->offerObject = card;
    presenter->Model()->Set(shop);
    holder->SetActive(true);
    EXPECT_FALSE(card->ActiveSelf());
    // The store starts: the offer can be bought, with its price.
    product->available->SetValue(true);
    EXPECT_TRUE(card->ActiveSelf());
    EXPECT_EQ(option.price->GetText(), "$4.99");
    // Owned: a non-consumable's option is no longer available.
    product->available->SetValue(false);
    EXPECT_FALSE(card->ActiveSelf());
}

// The game's start-up installs no no-ads offer: its shop card stays hidden, with no empty button.
TEST_F(NoAdsTest, TheShopCardIsHiddenWhenTheShopHasNoSpecialOffer) {
    // A shop without any offers has no SpecialOffers category either, and the presenter must cope
    // with the missing entry.
    auto empty = sys::MakeRef<ShopController>(std::vector<sys::Ref<ShopOfferController>>{});
    auto holder = Child("NoAdsOffer");
    holder->SetActive(false);
    auto card = Child("Card", holder);
    auto presenter = holder->AddComponent<NoAdsShopOfferPresenter>();
    presenter->inAppPurchasePurchaseOptionPresenter = NewOption(card).presenter;
    presenter->offerObject = card;
    presenter->Model()->Set(empty);
    holder->SetActive(true);
    EXPECT_FALSE(card->ActiveSelf());
    EXPECT_TRUE(holder->ActiveSelf());
}

// With the game's celebration on screen (confetti from a particles player), the pop-up stays while
// it plays and unloads once it has.
TEST_F(NoAdsTest, ThePopUpUnloadsOnlyOnceTheCelebrationHasPlayed) {
    auto effect = sys::MakeRef<Kavo::ScreenEffects::ScreenEffect>();
    auto overlay = Child("Celebrate");
    overlay->SetActive(false);
    auto confetti = overlay->AddComponent<engine::ParticleSystem>();
    // The confetti must start with the effect and not when the overlay is activated, or its second
    // would run out before the purchase.
    confetti->SetPlayOnAwake(false);
    confetti->SetLoop(false);
    confetti->SetRateOverTime(0.0f);
    // A single burst of 20 at time 0 with no steady emission: with a lifetime of 1 s, the last
    // particle is gone after about a second.
    confetti->AddBurst(0.0f, 20);
    confetti->SetDuration(1.0f);
    confetti->SetStartLifetime(1.0f);
    auto player = overlay->AddComponent<Kavo::ScreenEffects::ScreenEffectParticlesPlayer>();
    player->particleSystems = {confetti};
    // Ties the player to the effect that the pop-up plays. This has to be in place before the
    // purchase, since an effect without a player completes at once.
    player->Model()->Set(effect);
    overlay->SetActive(true);

    auto option = NewPopUp(effect);

    option.presenter->Button()->Press();
    Frames(2);
    EXPECT_TRUE(effect->IsPlaying()->Value());
    EXPECT_GT(confetti->ParticleCount(), 0);
    EXPECT_EQ(loader->unloads, 0);
    Frames(30);
    // 32 frames after the press the confetti is still playing, so the unload must not have been
    // asked for yet.
    EXPECT_EQ(loader->unloads, 0);
    // A second of confetti, then the pop-up goes.
    Frames(60);
    EXPECT_FALSE(effect->IsPlaying()->Value());
    EXPECT_EQ(loader->unloads, 1);
    // The warning belongs to a celebration without a player; its absence confirms that the unload
    // followed a real one.
    EXPECT_FALSE(Logged(Kavo::ScreenEffects::ScreenEffect::NoPlayerWarning));
}
