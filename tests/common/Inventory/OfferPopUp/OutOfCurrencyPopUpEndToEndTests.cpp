// A shortfall of hard currency end to end, headless: the overlay text, the out-of-currency pop-up
// scene with the threshold offer bought through the store stand-in, and the pop-up's screenshot.
#include "ActionQueue/SequentialActionQueue.h"
#include "InAppPurchases/ConsumableInAppPurchase.h"
#include "InAppPurchases/InAppPurchaseManager.h"
#include "Inventory/Presentation/OutOfCurrencyOfferPopUp/OutOfCurrencyOfferPopUpHandlerPresenter.h"
#include "Inventory/Presentation/Shop/PurchaseOptionRequirements/DailyPurchaseOptionRequirementPresenter.h"
#include "Inventory/Presentation/Shop/ShopOfferAdPurchaseOptionPresenter.h"
#include "Inventory/Presentation/Shop/ShopOfferInAppPurchasePurchaseOptionPresenter.h"
#include "Inventory/Presentation/Shop/ShopOfferView.h"
#include "Inventory/Runtime/Items/Collections/InventoryItemCollection.h"
#include "Inventory/Runtime/Items/InsufficientAmountHandling/CompositeInsufficientAmountHandler.h"
#include "Inventory/Runtime/Items/InsufficientAmountHandling/InsufficientAmountHandlerController.h"
#include "Inventory/Runtime/Items/InsufficientAmountHandling/InsufficientAmountOverlayTextHandler.h"
#include "Inventory/Runtime/Items/InsufficientAmountHandling/OfferPopUp/InsufficientAmountOfferPopUpHandler.h"
#include "Inventory/Runtime/Items/InsufficientAmountHandling/OfferPopUp/InsufficientAmountOfferPopUpHandlerReactiveAsset.h"
#include "Inventory/Runtime/Shop/PurchaseOptions/CurrencyPurchaseOption.h"
#include "Inventory/Runtime/Shop/PurchaseOptions/FreePurchaseOption.h"
#include "Inventory/Runtime/Shop/PurchaseOptions/InAppPurchasePurchaseOption.h"
#include "Inventory/Runtime/Shop/PurchaseRewards/CurrencyPurchaseReward.h"
#include "Inventory/Runtime/Shop/ShopController.h"
#include "OverlayText/OverlayTextController.h"
#include "SceneManagement/SceneManagementBootstrapper.h"
#include "SceneManagement/SceneRoot.h"
#include "TimeProvider/TimeProvider.h"
#include "TimeProvider/TimeProviderReactiveAsset.h"
#include "common/Inventory/Shop/ShopTestSupport.h"
#include "common/UI/UiTest.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/crashreporting/CrashReporter.h"
#include "services/store/LocalStore.h"

#include <SDL.h>
#include <SDL_image.h>

using namespace Kavo;
using namespace Kavo::Shop;
using namespace Kavo::Shop::Presentation;
using Inventory::InsufficientAmountHandlerOutcome;

namespace {

// The one name that ties four places together: the pop-up bound in PopUpScenes, the scene builder
// registered in SetUp, the loader fetched from the container in BuildHandlers and the lookup in
// PopUpOpen. They must all use the same string, or the pop-up is never found.
const char* const PopUpScene = "s_OutOfCurrencyPopUp";

// Fills the loader argument of a consumable purchase without bringing a scene into the test.
// Scene() is always null, so whatever takes this loader must not need a loaded scene.
class CountingLoader final : public SceneManagement::ISceneLoader {
public:
    void Load(const std::string&) override { ++loads; }
    void Unload() override { ++unloads; }
    sys::Ref<SceneManagement::IScene> Scene() const override { return nullptr; }
    int loads = 0;
    int unloads = 0;
};

// Declares the two scenes the test runs with, one page and one pop-up. `home` stays null until
// BindScenes has run, so GetInitialPage gives a usable page only after that.
class PopUpScenes final : public SceneManagement::SceneManagementBootstrapper {
public:
    sys::Ref<SceneManagement::IScene> home;

protected:
    void BindScenes(tasks::CancellationToken) override {
        home = BindPage("Home", SceneManagement::PageSettings(true));
        BindPopUp(PopUpScene, SceneManagement::LoadPopUpMode::Immediate,
                  SceneManagement::PopUpSettings(true, 0, 0));
    }
    sys::Ref<SceneManagement::IScene> GetInitialPage() override { return home; }
};

// A rectangle anchored at its parent's bottom-left corner, from (x, y) of this size.
sys::Ref<engine::GameObject> Box(const std::string& name, const sys::Ref<engine::GameObject>& parent, float x,
                                 float y, float w, float h) {
    // CreateUIObject gives the object a RectTransform, which is why the cast below is used without
    // a null check.
    auto o = engine::CreateUIObject(name, parent->GetTransform());
    auto rt = std::dynamic_pointer_cast<engine::RectTransform>(o->GetTransform());
    // With both anchors on one point the size delta is the whole size, not an addition to the
    // parent's. Positions therefore add up from parent to child: a box at (20, 20) in a card at
    // (100, 60) starts at (120, 80) on the canvas.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({x, y});
    rt->SetSizeDelta({w, h});
    return o;
}

// A Box that can show text. The Text goes on first, so it is already on the object when the
// TextView is added; the view is what the presenters are given.
sys::Ref<UI::TextView> Label(const std::string& name, const sys::Ref<engine::GameObject>& parent, float x,
                             float y, float w, float h) {
    auto o = Box(name, parent, x, y, w, h);
    o->AddComponent<engine::Text>()->SetFontSize(24);
    return o->AddComponent<UI::TextView>();
}

// The lit pixels (brighter than mid grey) of a rectangle of a screenshot, y from the bottom.
struct Screenshot {
    // Leaves `surface` null if the image can't be loaded, so a caller must check it before reading
    // pixels. The conversion to RGBA32 fixes the layout at four bytes in the order red, green,
    // blue, alpha, whatever format the file was decoded to.
    explicit Screenshot(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    // SDL_FreeSurface accepts null, so a failed load needs no special case here.
    ~Screenshot() { SDL_FreeSurface(surface); }
    // The struct owns its surface; a copy would free the same one twice.
    Screenshot(const Screenshot&) = delete;
    Screenshot& operator=(const Screenshot&) = delete;
    // SDL stores rows from the top, while the UI measures y from the bottom, so the row is
    // flipped: in an image 300 high, y = 200 reads row 99. Rows are stepped by pitch, which is in
    // bytes and may be more than four times the width. Coordinates aren't checked and must lie
    // inside the image.
    const Uint8* Pixel(int x, int y) const {
        return static_cast<const Uint8*>(surface->pixels) + (surface->h - 1 - y) * surface->pitch + x * 4;
    }
    // Counts over a half-open rectangle: x1 and y1 are not included. A pixel is lit when its
    // channels sum to more than 450, an average above 150. White text gives 765 and counts, while
    // the card's blue gives about 255 and the button's green about 204, so the backgrounds don't.
    int LitIn(int x0, int y0, int x1, int y1) const {
        int lit = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Uint8* p = Pixel(x, y);
                lit += p[0] + p[1] + p[2] > 450 ? 1 : 0;
            }
        }
        return lit;
    }
    SDL_Surface* surface = nullptr;
};

// Wires real inventory, shop, handler and scene objects around a local store. Some members are
// ready from construction, others are filled by SetUp and its Build methods, and the two
// presenters exist only once the pop-up scene has been built.
struct EndToEndTest : UiTest {
    testsupport::LogCapture log;
    sys::Ref<ActionQueues::SequentialActionQueue> queue = sys::MakeRef<ActionQueues::SequentialActionQueue>();
    sys::Ref<PopUpScenes> scenes = sys::MakeRef<PopUpScenes>();
    sys::Ref<Bootstrap::BootstrappingContainer> container = sys::MakeRef<Bootstrap::BootstrappingContainer>();
    sys::Ref<Inventory::InventoryItemCollection> inventory;
    sys::Ref<OverlayText::OverlayTextController> overlay = sys::MakeRef<OverlayText::OverlayTextController>();
    // Every overlay text in order of arrival, so a test can check both the wording and that no
    // second text followed.
    std::vector<std::string> overlayTexts;
    sys::Ref<rx::IDisposable> overlaySubscription;
    sys::Ref<services::LocalStore> store;
    sys::Ref<InAppPurchases::InAppPurchaseManager> manager;
    // One option per pack, in the order of the offers; kept so that TearDown can dispose them.
    std::vector<sys::Ref<InAppPurchasePurchaseOption>> inAppOptions;
    sys::Ref<CurrencyPurchaseOption<std::int32_t>> currencyOption;
    sys::Ref<ShopController> shop;
    // One instance with two users: the composite runs it on a shortfall, and the pop-up's
    // presenter reaches it through handlerAsset.
    sys::Ref<Inventory::InsufficientAmountOfferPopUpHandler<std::int32_t>> popUpHandler;
    // Created with the fixture because BuildPopUp hands it to the presenter; its value is set
    // later, in BuildHandlers, and must be there before the pop-up opens.
    sys::Ref<Inventory::InsufficientAmountOfferPopUpHandlerReactiveAsset> handlerAsset =
        sys::MakeRef<Inventory::InsufficientAmountOfferPopUpHandlerReactiveAsset>();
    // Set by BuildPopUp, so null until the pop-up scene loads. The tests assert PopUpOpen() before
    // they use it or buyPresenter.
    sys::Ref<Inventory::Presentation::OutOfCurrencyOfferPopUpHandlerPresenter> presenter;
    sys::Ref<ShopOfferInAppPurchasePurchaseOptionPresenter> buyPresenter;

    // Holds the culture fixed for the life of the fixture, so number formatting doesn't depend on
    // the machine that runs the test.
    testsupport::CultureScope invariantCulture{""};

    // The order matters. Both scenes are registered and the queue is bound before the bootstrapper
    // runs; the handlers come after it, since they fetch the pop-up's loader from the container
    // and need the shop that BuildShop made.
    void SetUp() override {
        UiTest::SetUp();
        // The pixel positions in the screenshot test assume this size; the close button, for one,
        // reaches x = 380 and y = 290.
        engine->App().SetScreenSize(400, 300);
        // The callback holds a bare `this`, so TearDown has to end the subscription while the
        // fixture is still alive.
        overlaySubscription = overlay->Text()->Subscribe(
            [this](const OverlayText::IOverlayTextController::OverlayTextSignal& s) {
                overlayTexts.push_back(s.Text);
            });
        // With 30 owned and a price of 100, the first purchase in each test falls short by 70.
        inventory =
            sys::MakeRef<Inventory::InventoryItemCollection>(std::vector<sys::Ref<Inventory::IInventoryItem>>{
                sys::MakeRef<Inventory::StackableInventoryItem<std::int32_t>>("hard-currency", 30),
                sys::MakeRef<Inventory::StackableInventoryItem<std::int32_t>>("gems", 0)});
        BuildShop();
        engine->Scenes().Register("Home", [](engine::Scene& scene) {
            engine::GameObject::Create("HomeRoot", scene)->AddComponent<SceneManagement::SceneRoot>();
        });
        // Only the recipe is stored here. BuildPopUp runs when the scene is loaded, and by then
        // BuildHandlers has filled the asset that it wires in.
        engine->Scenes().Register(PopUpScene, [this](engine::Scene& scene) { BuildPopUp(scene); });
        container->Bind<ActionQueues::IActionQueue>(queue);
        auto run = scenes->Run(container, {});
        // Nothing steps frames inside Run, so the task has to be finished by the time it returns;
        // the rest of SetUp relies on its bindings.
        ASSERT_TRUE(run.IsCompletedSuccessfully());
        container->InitializeBoundObjects();
        BuildHandlers();
        manager->Initialize();
        Frames(5);
    }
    // Undoes SetUp from the users down to what they use: the options go before the manager whose
    // products they sell. The presenter references are dropped before the base teardown, so the
    // fixture no longer holds scene components at that point.
    void TearDown() override {
        container->DisposeBoundObjects();
        overlaySubscription->Dispose();
        for (const auto& option : inAppOptions) {
            option->Dispose();
        }
        currencyOption->Dispose();
        manager->Dispose();
        presenter = nullptr;
        buyPresenter = nullptr;
        UiTest::TearDown();
    }

    // Builds two offers in the HardCurrencyOffers category, at index 0 and 1, each paid by an
    // in-app purchase and rewarding hard currency into the shared inventory. The catalogue ids
    // must match those in `packs`, since that is how a product finds its title and price.
    void BuildShop() {
        store = sys::MakeRef<services::LocalStore>(services::LocalStore::ParseCatalogue(R"({"products": [
            {"id": "gems.small", "type": "Consumable", "title": "A few gems", "price": 0.99, "currency": "USD",
             "priceText": "$0.99"},
            {"id": "gems.large", "type": "Consumable", "title": "Many gems", "price": 4.99, "currency": "USD",
             "priceText": "$4.99"}]})"));
        manager = sys::MakeRef<InAppPurchases::InAppPurchaseManager>(
            store, sys::MakeRef<services::LocalCrashReporter>());
        std::vector<sys::Ref<ShopOfferController>> offers;
        // The small pack is enough to cure the shortfall: 30 + 80 = 110, which covers the price of
        // 100.
        const std::pair<const char*, std::int32_t> packs[] = {{"gems.small", 80}, {"gems.large", 500}};
        for (std::int32_t i = 0; i < 2; ++i) {
            auto product = sys::MakeRef<InAppPurchases::ConsumableInAppPurchase>(
                packs[i].first, manager, sys::MakeRef<CountingLoader>(), nullptr);
            product->Initialize();
            auto option = sys::MakeRef<InAppPurchasePurchaseOption>(product);
            option->Initialize();
            inAppOptions.push_back(option);
            // For index 0 this gives HardCurrencyOffers_0, the id the tests expect. The reward
            // receives the same id as its offer.
            const std::string id = ShopOfferController::GetDefaultId("HardCurrencyOffers", i);
            offers.push_back(sys::MakeRef<ShopOfferController>(
                id, "Hard currency", "HardCurrencyOffers", i,
                std::vector<sys::Ref<IPurchaseReward>>{
                    sys::MakeRef<CurrencyPurchaseReward<>>(inventory, "hard-currency", packs[i].second, id)},
                std::vector<sys::Ref<IPurchaseOption>>{option}));
        }
        shop = sys::MakeRef<ShopController>(offers);
    }
    // The handlers a step that installs currency-priced offers builds, over the pop-up's loader.
    void BuildHandlers() {
        // Thresholds map the missing amount to an offer by category and index. A shortfall of 70
        // comes under the first threshold of 100 and so selects index 0, the 80 pack; larger ones
        // are left to the entry at 1000.
        popUpHandler = sys::MakeRef<Inventory::InsufficientAmountOfferPopUpHandler<std::int32_t>>(
            Inventory::ShopOfferThresholds<std::int32_t>{{100, {"HardCurrencyOffers", 0}},
                                                         {1000, {"HardCurrencyOffers", 1}}},
            sys::Ref<IShopController>(shop),
            container->Get<SceneManagement::ISceneLoader>(sys::Any(std::string(PopUpScene))));
        handlerAsset->OnLoaded();
        // The asset must carry the very handler that the composite runs. With another instance the
        // presenter would show no request, because the offer and the missing amount belong to the
        // handler that was asked.
        handlerAsset->SetValue(popUpHandler);
        auto composite = sys::MakeRef<Inventory::CompositeInsufficientAmountHandler<std::int32_t>>();
        // The text handler is added ahead of the pop-up handler; the first test finds the text
        // already shown while the pop-up is still waiting for an answer.
        composite->Add(sys::MakeRef<Inventory::InsufficientAmountOverlayTextHandler<std::int32_t>>(
            overlay, "Not enough hard currency"));
        composite->Add(popUpHandler);
        Inventory::InsufficientAmountHandlerLookups<std::int32_t> intHandlers;
        // Lookups are nested, item id first and then a second key. The item's entry has to be
        // inserted before find() is dereferenced on the next line.
        intHandlers.insert("hard-currency", {});
        intHandlers.find("hard-currency")->insert(sys::Any(std::string()), composite);
        // Only the int32 lookup has an entry, matching the type of the hard-currency stack; the
        // float and BigNumber lookups stay empty.
        auto controller = sys::MakeRef<Inventory::InsufficientAmountHandlerController>(
            inventory, Inventory::InsufficientAmountHandlerLookups<float>{}, intHandlers,
            Inventory::InsufficientAmountHandlerLookups<BigNumbers::BigNumber>{});
        // Costs 100 hard currency, paid from `inventory`. The separate stack of 0 is not the
        // player's balance, so a successful payment takes 110 down to 10 in the inventory. A
        // shortfall goes to `controller`.
        currencyOption = sys::MakeRef<CurrencyPurchaseOption<std::int32_t>>(
            inventory, sys::MakeRef<Inventory::StackableInventoryItem<std::int32_t>>("hard-currency", 0), 100,
            "GemOffers_0_hard", controller);
        currencyOption->Initialize();
    }

    // The pop-up as its scene builds it: a dimmed canvas, the offer card with its buy button and price,
    // the missing amount and a close button.
    void BuildPopUp(engine::Scene& scene) {
        auto root = engine::GameObject::Create("PopUpRoot", scene);
        // The root stays inactive while it is put together, so its components aren't enabled
        // before the fields they read are set. SetActive(true) must therefore remain the last
        // step.
        root->SetActive(false);
        root->AddComponent<SceneManagement::SceneRoot>();
        auto canvasObject = engine::CreateUIObject("Canvas", root->GetTransform());
        canvasObject->AddComponent<engine::Canvas>();
        // On screen the card covers x 100 to 300 and y 60 to 240. The screenshot test has these
        // positions written into it, so moving a box here means changing its numbers too.
        auto card = Box("OfferCard", canvasObject, 100, 60, 200, 180);
        card->AddComponent<engine::Image>()->SetColor(engine::Color{0.1f, 0.2f, 0.7f, 1});
        auto view = card->AddComponent<ShopOfferView>();
        // Relative to the card, so on screen x 120 to 280 and y 80 to 130. The price inside it
        // covers x 130 to 270 and y 85 to 125.
        auto buy = Box("Buy", card, 20, 20, 160, 50);
        buy->AddComponent<engine::Image>()->SetColor(engine::Color{0.1f, 0.6f, 0.1f, 1});
        auto price = Label("Price", buy, 10, 5, 140, 40);
        buyPresenter = buy->AddComponent<ShopOfferInAppPurchasePurchaseOptionPresenter>();
        buyPresenter->SetButton(buy->AddComponent<engine::Button>());
        buyPresenter->costText = price;
        // The view hands an offer's purchase options to the presenters listed here, so the buy
        // button has to be in the list to receive the in-app option and show its price.
        view->purchaseOptionPresenters = {buyPresenter};
        // On screen x 120 to 280 and y 170 to 210, clear of the buy button below it.
        auto missing = Label("MissingAmount", card, 20, 110, 160, 40);
        auto close = Box("Close", canvasObject, 340, 250, 40, 40);
        close->AddComponent<engine::Image>()->SetColor(engine::Color{0.8f, 0.1f, 0.1f, 1});
        presenter = root->AddComponent<Inventory::Presentation::OutOfCurrencyOfferPopUpHandlerPresenter>();
        // The presenter gets the asset, not the handler itself, and reads the current handler from
        // its value.
        presenter->outOfCurrencyOfferPopUpHandler->SetAsset(handlerAsset);
        presenter->shopOfferPresenter = view;
        presenter->missingAmountText = missing;
        presenter->closeButtons = {close->AddComponent<engine::Button>()};
        root->SetActive(true);
    }

    // A scene that can't be found counts as closed, the same as one that is there but not loaded.
    bool PopUpOpen() {
        auto scene = engine->Scenes().GetSceneByName(PopUpScene);
        return scene && scene->IsLoaded();
    }
    std::int32_t Owned(const std::string& id) {
        return inventory->GetStackableItemAmount<std::int32_t>(id)->Value();
    }
    // Steps frames of a sixtieth of a second until the task ends, at most 200 of them, or about
    // 3.3 seconds of engine time. Reaching the limit is not reported, so a caller that needs the
    // result must assert IsCompleted() before calling Result().
    template <class T> void RunUntil(const tasks::Task<T>& task, int limit = 200) {
        for (int i = 0; i < limit && !task.IsCompleted(); ++i) {
            Frames(1, 1.0 / 60.0);
        }
    }
    // Each call makes a new controller, but all of them share currencyOption, the object that
    // TryPurchase must be given. A success adds 25 gems.
    sys::Ref<ShopOfferController> GemOffer() {
        return sys::MakeRef<ShopOfferController>(
            "GemOffers_0", "Gems", "GemOffers", 0,
            std::vector<sys::Ref<IPurchaseReward>>{
                sys::MakeRef<CurrencyPurchaseReward<>>(inventory, "gems", 25, "GemOffers_0")},
            std::vector<sys::Ref<IPurchaseOption>>{currencyOption});
    }
};

} // namespace

namespace {

TEST_F(EndToEndTest, AShortfallOpensTheThresholdOfferAndItsPurchaseEndsThePopUp) {
    auto gems = GemOffer();
    // 30 owned against a price of 100: the purchase can't be paid, and its task stays open for as
    // long as the pop-up does.
    auto first = gems->TryPurchase(currencyOption);
    Frames(5);
    EXPECT_EQ(overlayTexts, std::vector<std::string>{"Not enough hard currency"});
    ASSERT_TRUE(PopUpOpen());
    EXPECT_EQ(popUpHandler->ShopOfferController()->Id(), "HardCurrencyOffers_0");
    // The price less the balance: 100 - 30 = 70.
    EXPECT_EQ(presenter->missingAmountText->GetText(), "70");
    EXPECT_EQ(buyPresenter->costText->GetText(), "$0.99");
    EXPECT_FALSE(first.IsCompleted());

    // One press runs the whole chain: the store sells gems.small, the reward adds 80 hard
    // currency, and the pop-up's request ends, which lets the first task finish.
    buyPresenter->Button()->Press();
    RunUntil(first);
    ASSERT_TRUE(first.IsCompleted());
    // The option paid in mode None: the shortfall ends the first try whatever the pop-up's outcome.
    EXPECT_EQ(first.Result().FailureReason(), "Not enough currency");
    EXPECT_EQ(Owned("hard-currency"), 110);
    // The gems were not bought although 110 would now cover the price; the player has to try
    // again.
    EXPECT_EQ(Owned("gems"), 0);
    EXPECT_EQ(store->PurchaseRequests(), std::vector<std::string>{"gems.small"});
    // The task can finish before the scene is gone, so a few more frames are run before checking
    // that the pop-up closed.
    Frames(5);
    EXPECT_FALSE(PopUpOpen());

    // Now 110 covers 100, so the option pays at once, leaving 10, and no handler is involved. The
    // closed pop-up and the single overlay text below confirm that.
    auto second = gems->TryPurchase(currencyOption);
    RunUntil(second);
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_TRUE(second.Result().IsSuccess());
    EXPECT_EQ(Owned("hard-currency"), 10);
    EXPECT_EQ(Owned("gems"), 25);
    Frames(5);
    EXPECT_FALSE(PopUpOpen());
    EXPECT_EQ(overlayTexts.size(), 1u);
}

TEST_F(EndToEndTest, TheCloseButtonEndsTheRequestWithNoneAndNothingIsBought) {
    auto first = GemOffer()->TryPurchase(currencyOption);
    Frames(5);
    ASSERT_TRUE(PopUpOpen());
    presenter->closeButtons[0]->Press();
    RunUntil(first);
    ASSERT_TRUE(first.IsCompleted());
    // The same reason as after a purchase in the pop-up; only the balance and the store's request
    // list tell the two outcomes apart.
    EXPECT_EQ(first.Result().FailureReason(), "Not enough currency");
    Frames(5);
    EXPECT_FALSE(PopUpOpen());
    EXPECT_EQ(Owned("hard-currency"), 30);
    EXPECT_TRUE(store->PurchaseRequests().empty());
}

TEST_F(EndToEndTest, ThePopUpDrawsTheOfferCardWithItsPriceTheMissingAmountAndAClose) {
    auto first = GemOffer()->TryPurchase(currencyOption);
    Frames(5);
    ASSERT_TRUE(PopUpOpen());
    // The scene graph: one card, its price, the missing amount and the close button, all shown.
    auto scene = engine->Scenes().GetSceneByName(PopUpScene);
    ASSERT_EQ(scene->GetRootGameObjects().size(), 1u);
    EXPECT_TRUE(presenter->shopOfferPresenter->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(presenter->shopOfferPresenter->Model()->Value()->Id(), "HardCurrencyOffers_0");
    EXPECT_EQ(buyPresenter->costText->GetText(), "$0.99");
    EXPECT_TRUE(buyPresenter->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(presenter->missingAmountText->GetText(), "70");
    ASSERT_EQ(presenter->closeButtons.size(), 1u);
    EXPECT_TRUE(presenter->closeButtons[0]->GetGameObject()->ActiveInHierarchy());

    // Renders the current scene to a PNG in the test's own directory, which is then read back to
    // check real pixels.
    engine::NullRenderer renderer;
    const std::string path = dir.Path() + "/popup.png";
    renderer.RequestScreenshot(path);
    renderer.Render();
    Screenshot shot(path);
    ASSERT_NE(shot.surface, nullptr);
    ASSERT_EQ(shot.surface->w, 400);
    ASSERT_EQ(shot.surface->h, 300);
    // The card is blue, its buy button green, the close button red, and nothing outside them.
    const Uint8* card = shot.Pixel(110, 200);
    EXPECT_GT(card[2], 150);
    EXPECT_LT(card[0], 60);
    // Inside the button, which starts at (120, 80), but left of the price label at 130, so no
    // glyph can cover it.
    const Uint8* buyButton = shot.Pixel(125, 85);
    EXPECT_GT(buyButton[1], 120);
    EXPECT_LT(buyButton[2], 60);
    const Uint8* closeButton = shot.Pixel(360, 270);
    EXPECT_GT(closeButton[0], 170);
    EXPECT_LT(closeButton[1], 60);
    EXPECT_LT(shot.Pixel(50, 50)[0] + shot.Pixel(50, 50)[1] + shot.Pixel(50, 50)[2], 60);
    // The price and the missing amount drew as text inside their rectangles.
    EXPECT_GT(shot.LitIn(130, 85, 270, 125), 20);
    EXPECT_GT(shot.LitIn(120, 170, 280, 210), 10);
    // A control strip between the top of the missing amount, 210, and the top of the card, 240.
    // Zero here shows that the counts above come from text and not from the card's own colour.
    EXPECT_EQ(shot.LitIn(120, 215, 280, 235), 0);
    // Ends the open request so that no purchase is left waiting when the fixture is torn down.
    presenter->closeButtons[0]->Press();
    RunUntil(first);
}

// An offer card over a once-a-day free offer bought at 21:30 counts down to midnight.
TEST(OfferCardTest, ADailyRequirementOfAnOptionShowsItsCountdownOnTheCard) {
    // The countdown runs to midnight, so the zone is fixed; in another one, 21:30 UTC would be a
    // different distance from the end of the day.
    shoptests::ZoneScope zone("UTC");
    engine::EngineOptions options;
    // Declared before the engine, so it is destroyed after it and the data path outlives its user.
    testsupport::TempDir dir;
    options.persistentDataPath = dir.Path();
    engine::Engine engine(options);
    engine.Scenes().CreateScene("card");
    auto clock = sys::MakeRef<TimeProviders::FakeTimeProvider>();
    clock->SetFakeNow(sys::DateTimeOffset(2024, 6, 15, 21, 30, 0, sys::TimeSpan::Zero()));
    auto clockAsset = sys::MakeRef<TimeProviders::TimeProviderReactiveAsset>();
    clockAsset->OnLoaded();
    clockAsset->SetValue(clock);
    // With MinValue as its starting time the requirement is met at once, which is why the card
    // first shows the offer as available.
    auto daily = sys::MakeRef<DailyPurchaseOptionRequirement>(clock, sys::DateTimeOffset::MinValue());
    daily->Initialize();
    auto free = sys::MakeRef<FreePurchaseOption>(std::vector<sys::Ref<IPurchaseOptionRequirement>>{daily});
    free->Initialize();
    auto offer = sys::MakeRef<ShopOfferController>("DailyOffers_0", "Daily gift", "DailyOffers", 0,
                                                   std::vector<sys::Ref<IPurchaseReward>>{},
                                                   std::vector<sys::Ref<IPurchaseOption>>{free});

    auto card = engine::GameObject::Create("Card");
    // Kept inactive until the views and presenters below are connected, as with the pop-up's root.
    card->SetActive(false);
    auto view = card->AddComponent<ShopOfferView>();
    auto claim = engine::GameObject::Create("Claim");
    claim->GetTransform()->SetParent(card->GetTransform());
    auto claimPresenter = claim->AddComponent<ShopOfferFreePurchaseOptionPresenter>();
    claimPresenter->SetButton(claim->AddComponent<engine::Button>());
    auto available = engine::GameObject::Create("Available");
    auto timeObject = engine::GameObject::Create("TimeLeft");
    auto timeText = timeObject->AddComponent<engine::Text>();
    auto timeLeft = timeObject->AddComponent<UI::TimeSpanView>();
    auto requirementObject = engine::GameObject::Create("Requirement");
    requirementObject->GetTransform()->SetParent(card->GetTransform());
    auto requirement = requirementObject->AddComponent<DailyPurchaseOptionRequirementPresenter>();
    requirement->isAvailableText = available;
    requirement->timeUntilAvailableText = timeLeft;
    requirement->timeProvider = clockAsset;
    view->purchaseOptionPresenters = {claimPresenter};
    view->requirementPresenters = {requirement};
    card->SetActive(true);
    // The model is set after activation, and the card has to pass the offer's option and its daily
    // requirement on to the listed presenters.
    view->Model()->Set(offer);
    EXPECT_TRUE(available->ActiveSelf());

    // Claiming the free offer uses up the day's purchase, so the card switches from the available
    // label to the countdown.
    claimPresenter->Button()->Press();
    engine.Step(0.02);
    EXPECT_FALSE(available->ActiveSelf());
    EXPECT_TRUE(timeObject->ActiveSelf());
    // From 21:30 to 24:00 is 2 hours 30 minutes.
    EXPECT_EQ(timeText->GetText(), "2h 30m");
    daily->Dispose();
    free->Dispose();
}

} // namespace
