/*
 * Tests the path from a currency shortfall to an offer pop-up and back to the waiting caller.
 * Handle picks a shop offer by the missing amount, asks the loader for the scene and returns a
 * task that stays pending until ClosePopUp supplies an outcome. The first fixture drives that
 * handler directly with a counting loader and real shop offers. The second builds the pop-up's
 * objects by hand and lets the presenter close the request after a purchase or a button press.
 * Counters and offers belong to the fixture, so they carry over between loop passes within one
 * test.
 */
#include "Inventory/Presentation/OutOfCurrencyOfferPopUp/OutOfCurrencyOfferPopUpHandlerPresenter.h"
#include "Inventory/Presentation/Shop/ShopOfferView.h"
#include "Inventory/Runtime/Items/InsufficientAmountHandling/CompositeInsufficientAmountHandler.h"
#include "Inventory/Runtime/Items/InsufficientAmountHandling/OfferPopUp/InsufficientAmountOfferPopUpHandler.h"
#include "Inventory/Runtime/Shop/PurchaseOptions/FreePurchaseOption.h"
#include "Inventory/Runtime/Shop/ShopController.h"
#include "common/Inventory/Shop/ShopTestSupport.h"
#include "common/UI/UiTest.h"

using namespace Kavo::Inventory;
using namespace Kavo::Shop;
using Kavo::BigNumbers::BigNumber;
using Kavo::Inventory::Presentation::OutOfCurrencyOfferPopUpHandlerPresenter;

namespace {

// Loads no real scene and Scene() is null, so opening and closing show up only as the two
// counters; tests that need the pop-up's objects build them with Open.
class CountingLoader final : public Kavo::SceneManagement::ISceneLoader {
public:
    void Load(const std::string&) override { ++loads; }
    void Unload() override { ++unloads; }
    sys::Ref<Kavo::SceneManagement::IScene> Scene() const override { return nullptr; }
    int loads = 0;
    int unloads = 0;
};

// A handler whose offer the test changes, counting the closes it is asked for.
class FakePopUpHandler final : public IInsufficientAmountOfferPopUpHandler {
public:
    sys::Ref<Kavo::Shop::ShopOfferController> offer;
    std::string text = "70";
    std::vector<InsufficientAmountHandlerOutcome> closes;
    // Inside the class this method hides the type of the same name, which is why the type is
    // written with its namespace here and on the field.
    sys::Ref<Kavo::Shop::ShopOfferController> ShopOfferController() const override { return offer; }
    const std::string& MissingAmountText() const override { return text; }
    void ClosePopUp(InsufficientAmountHandlerOutcome outcome) override { closes.push_back(outcome); }
};

// A view that records the offers it is given.
class OfferView final : public Kavo::ReactiveAssets::ReactiveAssetReferenceComponent<ShopOfferController> {
public:
    std::vector<std::string> shown;

protected:
    // Only the id is kept, and the offer is dereferenced to get it, so the model given must not be
    // null.
    void OnModelChanged(const sys::Ref<ShopOfferController>& offer) override { shown.push_back(offer->Id()); }
};

using Outcome = InsufficientAmountHandlerOutcome;

// Members are initialized in the order they are declared: the options must come before offer a,
// and the three offers before the shop that lists them.
struct OfferPopUpTest : UiTest {
    testsupport::LogCapture log;
    sys::Ref<FreePurchaseOption> freeA = Free(true);
    sys::Ref<FreePurchaseOption> freeA2 = Free(true);
    // Its requirement is not met, so buying a through this option fails.
    sys::Ref<FreePurchaseOption> lockedA = Free(false);
    sys::Ref<ShopOfferController> a = Offer(0, {freeA, freeA2, lockedA});
    sys::Ref<ShopOfferController> b = Offer(1, {Free(true)});
    sys::Ref<ShopOfferController> c = Offer(2, {Free(true)});
    sys::Ref<ShopController> shop =
        sys::MakeRef<ShopController>(std::vector<sys::Ref<ShopOfferController>>{a, b, c});
    sys::Ref<CountingLoader> loader = sys::MakeRef<CountingLoader>();

    static sys::Ref<FreePurchaseOption> Free(bool allowed) {
        auto option = sys::MakeRef<FreePurchaseOption>(std::vector<sys::Ref<IPurchaseOptionRequirement>>{
            sys::MakeRef<shoptests::FakeRequirement>("allowed", allowed)});
        option->Initialize();
        return option;
    }
    static sys::Ref<ShopOfferController> Offer(std::int32_t index,
                                               std::vector<sys::Ref<IPurchaseOption>> options) {
        // The default id joins category and index, so index 0 gives "HardCurrencyOffers_0", the
        // form the tests compare with. The offer carries no rewards.
        return sys::MakeRef<ShopOfferController>(
            ShopOfferController::GetDefaultId("HardCurrencyOffers", index), "Offer", "HardCurrencyOffers",
            index, std::vector<sys::Ref<IPurchaseReward>>{}, std::move(options));
    }
    template <class T>
    sys::Ref<InsufficientAmountOfferPopUpHandler<T>> Handler(ShopOfferThresholds<T> thresholds) {
        // Handlers made here share the fixture's loader, so its counts add up across them.
        return sys::MakeRef<InsufficientAmountOfferPopUpHandler<T>>(std::move(thresholds),
                                                                    sys::Ref<IShopController>(shop), loader);
    }
    // Pairs three ascending limits with offers a, b and c. Abc(50, 200, 1000) gives a below 50, b
    // from 50 to 199, and c from 200 up.
    template <class T> static ShopOfferThresholds<T> Abc(T low, T mid, T high) {
        return {{low, {"HardCurrencyOffers", 0}},
                {mid, {"HardCurrencyOffers", 1}},
                {high, {"HardCurrencyOffers", 2}}};
    }
    // Reads Result only once the task has completed. A pending request gives nullopt, which equals
    // no Outcome, so a comparison fails cleanly.
    static std::optional<Outcome> OutcomeOf(const tasks::Task<Outcome>& task) {
        return task.IsCompleted() ? std::optional<Outcome>(task.Result()) : std::nullopt;
    }
};

TEST_F(OfferPopUpTest, TheFirstThresholdAboveTheMissingAmountElseTheLargestPicksTheOffer) {
    struct Case {
        std::int32_t missing;
        const char* offer;
    };
    // The comparison is strict: 49 is below 50 and takes offer 0, while 50 itself moves on to
    // offer 1. 1000 and 5000 lie below no limit and fall back to the last entry.
    const Case cases[] = {{10, "HardCurrencyOffers_0"},  {49, "HardCurrencyOffers_0"},
                          {50, "HardCurrencyOffers_1"},  {199, "HardCurrencyOffers_1"},
                          {999, "HardCurrencyOffers_2"}, {1000, "HardCurrencyOffers_2"},
                          {5000, "HardCurrencyOffers_2"}};
    for (const auto& c : cases) {
        // A new handler for each case, so no offer or pending request is left from the previous
        // one.
        auto handler = Handler<std::int32_t>(Abc(50, 200, 1000));
        auto task = handler->Handle(c.missing);
        ASSERT_TRUE(handler->ShopOfferController()) << c.missing;
        EXPECT_EQ(handler->ShopOfferController()->Id(), c.offer) << c.missing;
        EXPECT_EQ(handler->MissingAmountText(), std::to_string(c.missing));
        EXPECT_FALSE(task.IsCompleted());
        handler->ClosePopUp(Outcome::None);
    }
    // The same rule for fractional and big amounts.
    auto floats = Handler<float>(Abc(50.0f, 200.0f, 1000.0f));
    floats->Handle(50.0f);
    EXPECT_EQ(floats->ShopOfferController()->Id(), "HardCurrencyOffers_1");
    // The same handler is used again below, and while a request is pending it would answer None
    // and keep the old text.
    floats->ClosePopUp(Outcome::None);
    floats->Handle(1.5f);
    EXPECT_EQ(floats->MissingAmountText(), "1.5");
    auto bigs = Handler<BigNumber>(Abc(BigNumber(50), BigNumber(200), BigNumber(1000)));
    // 1.5 times 1000 squared is 1,500,000, above the largest limit, so the last offer is used.
    bigs->Handle(BigNumber(1.5, 2));
    EXPECT_EQ(bigs->ShopOfferController()->Id(), "HardCurrencyOffers_2");
    EXPECT_EQ(bigs->MissingAmountText(), BigNumber(1.5, 2).ToString());
    EXPECT_EQ(bigs->MissingAmountText(), "1.5m");
}

TEST_F(OfferPopUpTest, AClosedRequestCompletesOnceWithTheFirstOutcomeAndTheLatestRequestIsRead) {
    auto handler = Handler<std::int32_t>(Abc(50, 200, 1000));
    auto first = handler->Handle(10);
    EXPECT_EQ(loader->loads, 1);
    handler->ClosePopUp(Outcome::AcquiredEnoughCurrency);
    // The task already has its outcome, so this None is dropped, but the loader is still asked to
    // unload; hence two unloads below.
    handler->ClosePopUp(Outcome::None);
    EXPECT_EQ(OutcomeOf(first), Outcome::AcquiredEnoughCurrency);
    EXPECT_EQ(loader->unloads, 2);
    // Kept after the close, then replaced by the next request.
    EXPECT_EQ(handler->ShopOfferController(), a);
    // 300 is not below 200 but is below 1000, so offer c replaces a.
    auto second = handler->Handle(300);
    EXPECT_EQ(handler->ShopOfferController(), c);
    EXPECT_EQ(handler->MissingAmountText(), "300");
    EXPECT_EQ(loader->loads, 2);
    handler->ClosePopUp(Outcome::None);
    EXPECT_EQ(OutcomeOf(second), Outcome::None);
}

// A second shortfall while the pop-up is open would otherwise take the first request's place and
// leave its caller waiting for ever.
TEST_F(OfferPopUpTest, ASecondRequestWhileOneIsPendingIsAnsweredNoneAndTheFirstStays) {
    auto handler = Handler<std::int32_t>(Abc(50, 200, 1000));
    auto first = handler->Handle(10);
    // On its own, 300 would pick offer c. Offer a and the text "10" staying in place below show
    // that the refused request touched neither, and its task is complete at once.
    auto second = handler->Handle(300);
    EXPECT_EQ(OutcomeOf(second), Outcome::None);
    EXPECT_EQ(loader->loads, 1);
    EXPECT_EQ(handler->ShopOfferController(), a);
    EXPECT_EQ(handler->MissingAmountText(), "10");
    EXPECT_EQ(log->Count(sys::LogLevel::Warning), 1u);
    // The refusal must not have detached the first caller, whose task is completed by this close.
    handler->ClosePopUp(Outcome::AcquiredEnoughCurrency);
    EXPECT_EQ(OutcomeOf(first), Outcome::AcquiredEnoughCurrency);
}

TEST_F(OfferPopUpTest, AnEmptyTableIsRefusedAndAPairOfNoOfferLoadsNothing) {
    // The empty table is refused when the handler is constructed, before any request.
    EXPECT_THROW(Handler<std::int32_t>({}), sys::ArgumentException);
    EXPECT_THROW(sys::MakeRef<InsufficientAmountOfferPopUpHandler<std::int32_t>>(
                     Abc(50, 200, 1000), sys::Ref<IShopController>(shop), nullptr),
                 sys::ArgumentNullException);

    // 100 is not below 50 but is below 200, so it selects the pair the shop cannot supply. The
    // handler does not try the other entry: it logs an error and answers None.
    auto handler = Handler<std::int32_t>({{50, {"HardCurrencyOffers", 0}}, {200, {"SpecialOffers", 4}}});
    auto task = handler->Handle(100);
    EXPECT_EQ(OutcomeOf(task), Outcome::None);
    EXPECT_EQ(loader->loads, 0);
    EXPECT_FALSE(handler->ShopOfferController());
    EXPECT_TRUE(
        log->Contains(sys::LogLevel::Error,
                      "The offer pop-up cannot open: the shop has no offer in category SpecialOffers at "
                      "index 4"));
    // The next request is not held back by it.
    handler->Handle(10);
    // 10 is below 50 and finds offer a, so this is the first load.
    EXPECT_EQ(loader->loads, 1);
}

TEST_F(OfferPopUpTest, TheHandlerStandsInACompositeAfterTheOverlayText) {
    auto handler = Handler<std::int32_t>(Abc(50, 200, 1000));
    struct Recorder final : IInsufficientAmountHandler<std::int32_t> {
        std::vector<std::int32_t> asked;
        tasks::Task<Outcome> Handle(std::int32_t missing) override {
            asked.push_back(missing);
            // None means the shortfall was not resolved, so the composite goes on to the pop-up
            // handler with the same amount.
            return tasks::Task<Outcome>::FromResult(Outcome::None);
        }
    };
    auto first = sys::MakeRef<Recorder>();
    CompositeInsufficientAmountHandler<std::int32_t> composite{first, handler};
    auto task = composite.Handle(70);
    EXPECT_EQ(first->asked, std::vector<std::int32_t>{70});
    EXPECT_EQ(loader->loads, 1);
    handler->ClosePopUp(Outcome::AcquiredEnoughCurrency);
    // Closing completes the handler's own task; the frame gives the composite time to pass that
    // outcome on to its caller.
    Frames(1);
    EXPECT_EQ(OutcomeOf(task), Outcome::AcquiredEnoughCurrency);
}

struct PopUpPresenterTest : OfferPopUpTest {
    sys::Ref<InsufficientAmountOfferPopUpHandler<std::int32_t>> handler;
    sys::Ref<OfferView> view;
    sys::Ref<Kavo::UI::TextView> missing;
    std::vector<sys::Ref<engine::Button>> closes;
    sys::Ref<engine::GameObject> popUp;

    void SetUp() override {
        OfferPopUpTest::SetUp();
        handler = Handler<std::int32_t>(Abc(50, 200, 1000));
    }
    // Drops the fixture's references to the pop-up's objects before the base class cleans up.
    void TearDown() override {
        handler = nullptr;
        view = nullptr;
        missing = nullptr;
        closes.clear();
        popUp = nullptr;
        OfferPopUpTest::TearDown();
    }
    // The pop-up as its scene would build it, over `popUpHandler`.
    sys::Ref<OutOfCurrencyOfferPopUpHandlerPresenter>
    Open(const sys::Ref<IInsufficientAmountOfferPopUpHandler>& popUpHandler) {
        popUp = Object("PopUp");
        // The object stays inactive while it is assembled, so the presenter is not enabled before
        // its handler, view, text and buttons are set. The activation at the end starts it.
        popUp->SetActive(false);
        view = popUp->AddComponent<OfferView>();
        auto textObject = Object("Missing");
        textObject->AddComponent<engine::Text>();
        missing = textObject->AddComponent<Kavo::UI::TextView>();
        for (int i = 0; i < 2; ++i) {
            // Appends to the fixture's list, so opening twice in one test leaves the earlier
            // buttons in front unless the caller clears it.
            closes.push_back(Object("Close" + std::to_string(i))->AddComponent<engine::Button>());
        }
        auto presenter = popUp->AddComponent<OutOfCurrencyOfferPopUpHandlerPresenter>();
        presenter->outOfCurrencyOfferPopUpHandler->Set(popUpHandler);
        presenter->shopOfferPresenter = view;
        presenter->missingAmountText = missing;
        presenter->closeButtons = closes;
        popUp->SetActive(true);
        return presenter;
    }
    // Runs one frame after starting the purchase, so callers can read the result and the
    // presenter's reaction straight away.
    tasks::Task<ShopOfferController::Result> Buy(const sys::Ref<ShopOfferController>& offer,
                                                 const sys::Ref<IPurchaseOption>& option) {
        auto result = offer->TryPurchase(option);
        Frames(1);
        return result;
    }
};

TEST_F(PopUpPresenterTest, BuyingTheOfferThroughAnyOfItsOptionsEndsTheRequestAcquired) {
    // Both options belong to offer a, so the presenter has to react to a purchase of the offer,
    // whichever option paid for it.
    for (const auto& option : {freeA, freeA2}) {
        auto request = handler->Handle(10);
        Open(handler);
        EXPECT_EQ(view->shown, std::vector<std::string>{"HardCurrencyOffers_0"});
        EXPECT_EQ(missing->GetText(), "10");
        // The loader keeps counting across passes, so the close is measured against this starting
        // value.
        const int unloads = loader->unloads;
        EXPECT_TRUE(Buy(a, option).Result().IsSuccess());
        EXPECT_EQ(OutcomeOf(request), Outcome::AcquiredEnoughCurrency);
        EXPECT_EQ(loader->unloads, unloads + 1);
        // Removes this pass's presenter before the next pass buys the same offer, so that it
        // cannot react to that purchase too.
        engine::DestroyImmediate(popUp);
    }
}

TEST_F(PopUpPresenterTest, AFailedPurchaseLeavesThePopUpOpenAndEachCloseButtonEndsItWithNone) {
    for (std::size_t button = 0; button < 2; ++button) {
        auto request = handler->Handle(10);
        Open(handler);
        const int unloads = loader->unloads;
        // The locked option fails its requirement, so the request must stay pending with no
        // further unload.
        EXPECT_FALSE(Buy(a, lockedA).Result().IsSuccess());
        EXPECT_FALSE(request.IsCompleted());
        EXPECT_EQ(loader->unloads, unloads);
        closes[button]->Press();
        EXPECT_EQ(OutcomeOf(request), Outcome::None);
        // A purchase before the scene has gone keeps the first outcome.
        Buy(a, freeA);
        EXPECT_EQ(OutcomeOf(request), Outcome::None);
        engine::DestroyImmediate(popUp);
        // Without this, closes[1] in the second pass would be a button of the destroyed first
        // pop-up.
        closes.clear();
    }
}

// Disabling detaches from the offer the presenter attached to, not from the handler's offer now.
TEST_F(PopUpPresenterTest, DisablingAfterTheHandlersOfferChangedLeavesNothingOnTheFirstOffer) {
    // The fake lets the offer change while the presenter is attached, with no request involved.
    auto fake = sys::MakeRef<FakePopUpHandler>();
    fake->offer = a;
    Open(fake);
    fake->offer = b;
    // The handler now returns b, so detaching through it would leave the subscription on a, and
    // the purchase below would record a close.
    popUp->SetActive(false);
    Buy(a, freeA);
    EXPECT_TRUE(fake->closes.empty());
    // Enabling again reads the handler's current offer, so the presenter now follows b and the
    // next purchase closes once.
    popUp->SetActive(true);
    Buy(b, sys::Cast<IPurchaseOption>(b->PurchaseOptions()[0]));
    EXPECT_EQ(fake->closes, std::vector<Outcome>{Outcome::AcquiredEnoughCurrency});
    engine::DestroyImmediate(popUp);
    Buy(b, sys::Cast<IPurchaseOption>(b->PurchaseOptions()[0]));
    // Destroying the pop-up must detach it as disabling does: the second purchase of b adds no
    // close.
    EXPECT_EQ(fake->closes.size(), 1u);
}

} // namespace
