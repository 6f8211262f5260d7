/*
 * Tests the shop presenters for offers and for their purchase options, paid by advert, currency or
 * store product. The fixture gives each test an inventory, a fake advert and a provider, and its
 * helpers build an initialised option, an offer around it and a presenter on an object with a
 * button. Option tests then call SetUp with the offer and the option, press the button or change
 * the model, and read the texts, the recorded failures or the log. An advert purchase can be held
 * open through the fake advert's pending source.
 */
#include "Inventory/Presentation/InventoryItemPresentationProvider.h"
#include "Inventory/Presentation/Shop/ShopOfferAdPurchaseOptionPresenter.h"
#include "Inventory/Presentation/Shop/ShopOfferCurrencyPurchaseOptionPresenter.h"
#include "Inventory/Presentation/Shop/ShopOfferInAppPurchasePurchaseOptionPresenter.h"
#include "Inventory/Presentation/Shop/ShopOfferPresenter.h"
#include "Inventory/Runtime/Items/Collections/InventoryItemCollection.h"
#include "Inventory/Runtime/Items/InsufficientAmountHandling/InsufficientAmountHandlerController.h"
#include "Inventory/Runtime/Shop/ShopController.h"
#include "common/Inventory/Presentation/PresentationTestSupport.h"
#include "common/Inventory/Shop/ShopTestSupport.h"
#include "common/UI/UiTest.h"

using namespace Kavo::Shop;
using namespace Kavo::Shop::Presentation;
using Kavo::Ads::IRewardedAd;
using Kavo::Inventory::InventoryItemPresentationConfig;
using Kavo::Inventory::StackableInventoryItem;

namespace {

// A store product whose availability and price the test sets.
class FakeProduct final : public Kavo::InAppPurchases::IInAppPurchase {
public:
    // Starts unavailable, with a price text to match; the test raises availability later to play
    // the store's start.
    sys::Ref<rx::ReactiveProperty<bool>> available = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    std::string price = "Not available";
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsAvailable() const override { return available; }
    std::string GetLocalizedPrice() const override { return price; }
    void Purchase(std::optional<Kavo::InAppPurchases::PurchasePayload>) override {}
    tasks::Task<Kavo::InAppPurchases::PurchaseResultState>
    PurchaseAsync(std::optional<Kavo::InAppPurchases::PurchasePayload>) override {
        // Finishes at once with Failed, so a press on the button can run through to its end in the
        // same call.
        return tasks::Task<Kavo::InAppPurchases::PurchaseResultState>::FromResult(
            Kavo::InAppPurchases::PurchaseResultState::Failed);
    }
    const std::string& Id() const override { return id_; }
    void ConfirmPurchase() override {}

private:
    std::string id_ = "gems.small";
};

// An offer view that records the offers it is given.
class OfferView final : public Kavo::ReactiveAssets::ReactiveAssetReferenceComponent<ShopOfferController> {
public:
    // Ids in the order received; an empty list means that the view was never given an offer.
    std::vector<std::string> shown;

protected:
    void OnModelChanged(const sys::Ref<ShopOfferController>& offer) override { shown.push_back(offer->Id()); }
};

// An advert option presenter that records the failures it is told of.
class RecordingAdPresenter final : public ShopOfferPurchaseOptionPresenter<AdPurchaseOption> {
public:
    std::vector<std::string> failures;

protected:
    void HandleUnsuccesfulPurchase(const std::string& reason) override { failures.push_back(reason); }
};

// An amount as the provider writes it, in its monospace tag.
std::string Amount(const std::string& digits) {
    return "<mspace=0.56em>" + digits + "</mspace>";
}

struct PresenterTest : UiTest {
    testsupport::LogCapture log;
    sys::Ref<Kavo::Inventory::InventoryItemCollection> inventory =
        sys::MakeRef<Kavo::Inventory::InventoryItemCollection>(
            std::vector<sys::Ref<Kavo::Inventory::IInventoryItem>>{
                sys::MakeRef<StackableInventoryItem<std::int32_t>>("gems", 500)});
    // Built with empty lookups, so none of the three amount types has a handler for an
    // insufficient amount.
    sys::Ref<Kavo::Inventory::InsufficientAmountHandlerController> handlers =
        sys::MakeRef<Kavo::Inventory::InsufficientAmountHandlerController>(
            inventory, Kavo::Inventory::InsufficientAmountHandlerLookups<float>{},
            Kavo::Inventory::InsufficientAmountHandlerLookups<std::int32_t>{},
            Kavo::Inventory::InsufficientAmountHandlerLookups<Kavo::BigNumbers::BigNumber>{});
    sys::Ref<shoptests::FakeRewardedAd> ad = sys::MakeRef<shoptests::FakeRewardedAd>();
    sys::Ref<Kavo::Inventory::InventoryItemPresentationProvider> provider;

    testsupport::CultureScope invariantCulture{""};

    void SetUp() override {
        UiTest::SetUp();
        provider = sys::MakeRef<Kavo::Inventory::InventoryItemPresentationProvider>(
            std::vector<sys::Ref<InventoryItemPresentationConfig>>{InventoryItemPresentationConfig::Builder()
                                                                       .SetTypeId("gems")
                                                                       .SetSingular("Gem")
                                                                       .SetPlural("Gems")
                                                                       .Build(),
                                                                   InventoryItemPresentationConfig::Builder()
                                                                       .SetTypeId("tokens")
                                                                       .SetSingular("Token")
                                                                       .SetPlural("Tokens")
                                                                       .Build()});
    }
    void TearDown() override {
        provider = nullptr;
        UiTest::TearDown();
    }

    // Initialises the option, since without that it stays unavailable and a press on its button
    // fails.
    sys::Ref<AdPurchaseOption> AdOption() {
        auto option = sys::MakeRef<AdPurchaseOption>(ad);
        option->Initialize();
        return option;
    }
    // The item passed in names the currency. Its amount of 0 differs from the 500 held, so a
    // presenter that read it instead of the inventory would be caught.
    sys::Ref<CurrencyPurchaseOption<std::int32_t>> GemsOption(std::int32_t price) {
        auto option = sys::MakeRef<CurrencyPurchaseOption<std::int32_t>>(
            inventory, sys::MakeRef<StackableInventoryItem<std::int32_t>>("gems", 0), price, "gems-option",
            handlers);
        option->Initialize();
        return option;
    }
    // The id comes from the category and the index, such as Offers_0 for index 0. The offer has no
    // rewards, as these tests look only at the option side.
    static sys::Ref<ShopOfferController> Offer(const sys::Ref<IPurchaseOption>& option,
                                               std::int32_t index = 0) {
        return sys::MakeRef<ShopOfferController>(ShopOfferController::GetDefaultId("Offers", index), "Title",
                                                 "Offers", index, std::vector<sys::Ref<IPurchaseReward>>{},
                                                 std::vector<sys::Ref<IPurchaseOption>>{option});
    }
    template <class P> sys::Ref<P> PresenterWithButton() {
        auto object = Object("Option");
        // Inactive until the button is assigned, so that the presenter does not start without it.
        // SetButton therefore has to come before the activation below.
        object->SetActive(false);
        auto button = object->AddComponent<engine::Button>();
        auto presenter = object->AddComponent<P>();
        presenter->SetButton(button);
        object->SetActive(true);
        return presenter;
    }
    sys::Ref<Kavo::UI::TextView> View(const std::string& name) {
        auto object = Object(name);
        object->AddComponent<engine::Text>();
        return object->AddComponent<Kavo::UI::TextView>();
    }
    Kavo::Inventory::Presentation::InventoryItemAmountPresenter::Text
    Slot(const sys::Ref<Kavo::UI::TextView>& view) {
        return {"{amount}", view, {}};
    }
};

TEST_F(PresenterTest, OfferPresenterHandsItsOfferToTheView) {
    auto offer = Offer(AdOption(), 2);
    auto shop = sys::MakeRef<ShopController>(std::vector<sys::Ref<ShopOfferController>>{offer});
    auto viewObject = Object("View");
    auto view = viewObject->AddComponent<OfferView>();
    auto object = Object("Offer");
    object->SetActive(false);
    auto presenter = object->AddComponent<ShopOfferPresenter>();
    presenter->shopController->Set(shop);
    presenter->categoryId = "Offers";
    // Category and index together pick the offer, so this has to match the index the offer was
    // built with.
    presenter->indexInCategory = 2;
    presenter->shopOfferPresenter = view;
    object->SetActive(true);
    EXPECT_EQ(view->shown, std::vector<std::string>{"Offers_2"});
}

TEST_F(PresenterTest, OfferPresenterWithoutItsOfferHidesAndLogsOnce) {
    auto shop = sys::MakeRef<ShopController>(std::vector<sys::Ref<ShopOfferController>>{Offer(AdOption())});
    auto view = Object("View")->AddComponent<OfferView>();
    auto object = Object("Special");
    object->SetActive(false);
    auto presenter = object->AddComponent<ShopOfferPresenter>();
    presenter->shopController->Set(shop);
    // The shop holds the category Offers alone, so this lookup finds nothing.
    presenter->categoryId = "SpecialOffers";
    presenter->shopOfferPresenter = view;
    // Activation starts the lookup; with no offer found, the presenter switches its own object off
    // again before this call returns.
    object->SetActive(true);
    EXPECT_FALSE(object->ActiveSelf());
    // Switched on a second time to check that the error count stays at 1 rather than growing with
    // each activation.
    object->SetActive(true);
    EXPECT_EQ(log->Count(sys::LogLevel::Error), 1u);
    EXPECT_TRUE(view->shown.empty());
}

TEST_F(PresenterTest, QuickSecondClickIsDroppedAndClicksWorkAgainAfterTheResult) {
    // Keeps the advert open until the test sets a result, so that the second press falls into a
    // running purchase.
    ad->pending = sys::MakeRef<tasks::TaskCompletionSource<IRewardedAd::ShowResult>>();
    auto option = AdOption();
    auto presenter = PresenterWithButton<RecordingAdPresenter>();
    presenter->SetUp(Offer(option), option);
    presenter->Button()->Press();
    presenter->Button()->Press();
    // The first press set the processing flag, so the second is dropped before it reaches the
    // advert.
    EXPECT_EQ(ad->shows, 1);
    EXPECT_TRUE(presenter->IsProcessingPurchaseClicked());
    ad->pending->SetResult(IRewardedAd::ShowResult::Failure);
    // No frame is run after SetResult, so the purchase has to go on inside that call and release
    // the button there.
    EXPECT_FALSE(presenter->IsProcessingPurchaseClicked());
    EXPECT_EQ(presenter->failures, std::vector<std::string>{"Ad failed to show"});
    // The finished source is taken away so that the next show does not get its old result.
    ad->pending = nullptr;
    presenter->Button()->Press();
    EXPECT_EQ(ad->shows, 2);
}

TEST_F(PresenterTest, ButtonIsReleasedAfterAnErrorWhichIsLogged) {
    ad->pending = sys::MakeRef<tasks::TaskCompletionSource<IRewardedAd::ShowResult>>();
    auto option = AdOption();
    auto presenter = PresenterWithButton<RecordingAdPresenter>();
    presenter->SetUp(Offer(option), option);
    presenter->Button()->Press();
    // The failure arrives as an exception instead of a result. The flag has to be cleared on this
    // path too, or the button would stay dead.
    ad->pending->SetException(sys::InvalidOperationException("mediation crashed"));
    EXPECT_FALSE(presenter->IsProcessingPurchaseClicked());
    // The message names the offer id, which is Offers_0 because Offer was called with its default
    // index.
    EXPECT_TRUE(log->Contains(sys::LogLevel::Error, "Purchase of shop offer Offers_0 failed"));
    ad->pending = nullptr;
    presenter->Button()->Press();
    EXPECT_EQ(ad->shows, 2);
}

TEST_F(PresenterTest, PresenterDestroyedWhileItsPurchaseRunsIsLeftAlone) {
    ad->pending = sys::MakeRef<tasks::TaskCompletionSource<IRewardedAd::ShowResult>>();
    auto option = AdOption();
    auto presenter = PresenterWithButton<RecordingAdPresenter>();
    presenter->SetUp(Offer(option), option);
    presenter->Button()->Press();
    engine::Destroy(presenter->GetGameObject());
    // Destroy takes effect at the end of the frame, so one frame is run before the result arrives.
    Frames(1);
    ad->pending->SetResult(IRewardedAd::ShowResult::Failure);
    EXPECT_TRUE(presenter->failures.empty());
    // The flag still being set shows that the continuation stopped without writing to the
    // destroyed presenter; the test's own Ref keeps it readable.
    EXPECT_TRUE(presenter->IsProcessingPurchaseClicked());
}

TEST_F(PresenterTest, UnavailableOptionKeepsAClickableButtonAndFails) {
    auto option = sys::MakeRef<AdPurchaseOption>(ad); // never initialised: unavailable
    auto presenter = PresenterWithButton<RecordingAdPresenter>();
    presenter->SetUp(Offer(option), option);
    presenter->Button()->Press();
    // The failure comes from the option's state and not from an advert result, so the flag is
    // clear again straight after the press.
    EXPECT_EQ(presenter->failures, std::vector<std::string>{"Not available"});
    EXPECT_FALSE(presenter->IsProcessingPurchaseClicked());
}

TEST_F(PresenterTest, CurrencyPresenterShowsOwnedLessFlyingIconsAndThePrice) {
    auto icons = sys::MakeRef<presentationtests::FakeFlyingIcons>();
    auto presenter = PresenterWithButton<ShopOfferIntCurrencyPurchaseOptionPresenter>();
    auto owned = View("Owned");
    auto cost = View("Cost");
    for (auto* p : {presenter->ownedPriceCurrencyPresenter.get(), presenter->costPresenter.get()}) {
        p->presentationProvider->Set(provider);
    }
    presenter->ownedPriceCurrencyPresenter->texts.push_back(Slot(owned));
    presenter->costPresenter->texts.push_back(Slot(cost));
    auto iconsReference = sys::MakeRef<
        Kavo::ReactiveAssets::ReactiveAssetReference<Kavo::FlyingIcons::IFlyingIconsController>>();
    iconsReference->Set(icons);
    presenter->flyingIconsControllers.push_back(iconsReference);
    // Set before SetUp, to check that icons already in flight count from the first text on: 500 -
    // 100 = 400.
    icons->outstanding->SetValue(100);
    auto option = GemsOption(120);
    presenter->SetUp(Offer(option), option);
    EXPECT_EQ(owned->GetText(), Amount("400"));
    EXPECT_EQ(cost->GetText(), Amount("120"));
    icons->outstanding->SetValue(0);
    EXPECT_EQ(owned->GetText(), Amount("500"));
    // The shown amount is the inventory's, not the item the option was built with.
    inventory->Add<std::int32_t>("gems", 25, "test");
    EXPECT_EQ(owned->GetText(), Amount("525"));

    auto tokens = sys::MakeRef<CurrencyPurchaseOption<std::int32_t>>(
        inventory, sys::MakeRef<StackableInventoryItem<std::int32_t>>("tokens", 0), 7, "tokens-option",
        handlers);
    tokens->Initialize();
    // The same presenter is moved to a second offer. The inventory holds no tokens yet, so the
    // owned amount is 0 while the price of 7 shows at once.
    presenter->SetUp(Offer(tokens, 1), tokens);
    EXPECT_EQ(owned->GetText(), Amount("0"));
    EXPECT_EQ(cost->GetText(), Amount("7"));
    // The earlier option's currency no longer reaches the texts.
    inventory->Add<std::int32_t>("gems", 1, "test");
    EXPECT_EQ(owned->GetText(), Amount("0"));
    // The first tokens enter the inventory here. The presenter has to pick them up although it was
    // set up before any were held.
    inventory->Add<std::int32_t>("tokens", 3, "test");
    EXPECT_EQ(owned->GetText(), Amount("3"));
}

// The price is the store's, written again when the store starts after set-up.
TEST_F(PresenterTest, InAppPresenterShowsThePriceAndRefreshesItWhenTheStoreStarts) {
    auto product = sys::MakeRef<FakeProduct>();
    auto option = sys::MakeRef<InAppPurchasePurchaseOption>(product);
    option->Initialize();
    auto presenter = PresenterWithButton<ShopOfferInAppPurchasePurchaseOptionPresenter>();
    presenter->costText = View("Price");
    presenter->SetUp(Offer(option), option);
    EXPECT_EQ(presenter->costText->GetText(), "Not available");
    // The price has to change before availability, because the change of availability is what
    // makes the presenter read it again; the string itself notifies no one.
    product->price = "$0.99";
    product->available->SetValue(true);
    EXPECT_EQ(presenter->costText->GetText(), "$0.99");
    // Now that the product is available, the purchase fails at once in FakeProduct, so the flag is
    // clear again when Press returns.
    presenter->Button()->Press();
    EXPECT_FALSE(presenter->IsProcessingPurchaseClicked());
    option->Dispose();
}

} // namespace
