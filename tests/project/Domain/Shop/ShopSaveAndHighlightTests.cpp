/*
 * Checks three parts of the shop against hand-driven fakes: purchase counts kept in the save
 * record, the choice of highlighted offers with their queue of pop-ups, and the no-ads offer that
 * asks for its pop-up once per session. The fakes expose subjects and reactive properties, so a
 * test pushes a purchase, a request or a change of availability and sees the reaction. Pop-up work
 * also depends on frames, which the tests run with engine.Step, and on the task from ShowPopUp,
 * which stays pending until the pop-up is closed.
 */
#include "Domain/Shop/NoAdsOfferController.h"
#include "Domain/Shop/OfferHighlightController.h"
#include "Domain/Shop/ShopSaveDataController.h"
#include "PlayerPrefs/MemoryKeyValueStore.h"
#include "SceneManagement/Scene.h"
#include "engine/Engine.h"
#include "rx/ReactiveProperty.h"
#include "support/TestSupport.h"
#include "tasks/TaskCompletionSource.h"

#include <gtest/gtest.h>

namespace {

using Kavo::Template::Shop::IHighlightableOffer;
using Kavo::Template::Shop::NoAdsOfferController;
using Kavo::Template::Shop::OfferHighlightController;
using Kavo::Template::Shop::ShopSaveData;
using Kavo::Template::Shop::ShopSaveDataController;

class FakeShop final : public Kavo::Shop::IShopController {
public:
    const sys::OrderedMap<std::string, OffersByIndex>& ShopOffersByCategoryId() const override {
        return offers;
    }
    sys::Ref<rx::IObservable<Kavo::Shop::ShopOfferPurchase>> OnShopOfferPurchased() const override {
        return purchased;
    }
    // The purchase is pushed to subscribers inside this call, so a test can read the counts right
    // after it without running a frame. Category and index are the same for each purchase; the
    // offer id is what varies.
    void Buy(const std::string& offerId) {
        purchased->OnNext(
            {sys::MakeRef<Kavo::Shop::ShopOfferController>(offerId, "", "HardCurrencyOffers", 0), nullptr});
    }

    sys::OrderedMap<std::string, OffersByIndex> offers;
    sys::Ref<rx::Subject<Kavo::Shop::ShopOfferPurchase>> purchased =
        sys::MakeRef<rx::Subject<Kavo::Shop::ShopOfferPurchase>>();
};

TEST(ShopSaveDataControllerTest, PurchasesAreCountedUnderTheDotFormOfTheOfferId) {
    auto shop = sys::MakeRef<FakeShop>();
    auto record = std::make_shared<ShopSaveData>();
    auto controller = sys::MakeRef<ShopSaveDataController>(shop, record);
    int signals = 0;
    // Subscribed before Initialize, because Initialize itself raises a signal that the test
    // counts.
    auto counting =
        controller->OnSaveDataChangedAsObservable()->Subscribe([&](const rx::Unit&) { ++signals; });
    controller->Initialize();
    EXPECT_EQ(signals, 1);
    shop->Buy("gems.small");
    shop->Buy("gems.small");
    shop->Buy("HardCurrencyOffers_1");
    // The dot in an id is replaced by the letters DOT, while an id without a dot, underscore
    // included, is kept as it is. The raw form must not appear beside the converted one, or one
    // offer would have two counts.
    EXPECT_EQ(record->BoughtCountByOfferId.at("gemsDOTsmall"), 2);
    EXPECT_EQ(record->BoughtCountByOfferId.at("HardCurrencyOffers_1"), 1);
    EXPECT_FALSE(record->BoughtCountByOfferId.contains("gems.small"));
    // One signal from Initialize and one for each of the three purchases, the repeated one
    // included.
    EXPECT_EQ(signals, 4);
    counting->Dispose();
    controller->Dispose();
}

// Two saved ids that meet in one "DOT" form would be a duplicate key; their counts are summed.
TEST(ShopSaveDataControllerTest, SavedIdsThatMeetInOneFormAreMerged) {
    auto record = std::make_shared<ShopSaveData>();
    record->BoughtCountByOfferId.insert("gems.small", 2);
    record->BoughtCountByOfferId.insert("gemsDOTsmall", 3);
    record->BoughtCountByOfferId.insert("plain", 1);
    // The merge happens in the constructor: Initialize is not called here, yet the record passed
    // in already changes from three entries to two, with 2 + 3 = 5 under the shared key.
    auto controller = sys::MakeRef<ShopSaveDataController>(sys::MakeRef<FakeShop>(), record);
    EXPECT_EQ(record->BoughtCountByOfferId.size(), 2u);
    EXPECT_EQ(record->BoughtCountByOfferId.at("gemsDOTsmall"), 5);
    EXPECT_EQ(record->BoughtCountByOfferId.at("plain"), 1);
}

class FakeOffer final : public IHighlightableOffer {
public:
    // The list is held by reference and shared by the offers of a test, so it records the order of
    // pop-ups across offers and must outlive them.
    FakeOffer(std::string name, std::int32_t priority, std::vector<std::string>& shown)
        : name(std::move(name)), priority(priority), shown(shown) {}

    std::int32_t HighlightPriority() const override { return priority; }
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsOfferBubbleHighlightAvailable() const override {
        return available;
    }
    sys::Ref<rx::IObservable<rx::Unit>> OnOfferPopUpTriggerRequested() const override { return requests; }
    tasks::Task<> ShowPopUp() override {
        // The name is recorded before the failure is set, so an attempt that fails is listed too.
        // Each call makes a new completion source, and Close completes the latest one.
        shown.push_back(name);
        open = sys::MakeRef<tasks::TaskCompletionSource<>>();
        if (fails) {
            open->SetException(sys::InvalidOperationException("Offer is not available"));
        }
        return open->Task();
    }
    void Request() { requests->OnNext(rx::Unit{}); }
    // Needs an earlier ShowPopUp, since open is null until then. TrySetResult makes closing a
    // pop-up that has already completed or failed harmless.
    void Close() { open->TrySetResult(); }

    std::string name;
    std::int32_t priority;
    std::vector<std::string>& shown;
    bool fails = false;
    sys::Ref<rx::ReactiveProperty<bool>> available = sys::MakeRef<rx::ReactiveProperty<bool>>(true);
    sys::Ref<rx::Subject<rx::Unit>> requests = sys::MakeRef<rx::Subject<rx::Unit>>();
    sys::Ref<tasks::TaskCompletionSource<>> open;
};

class OfferHighlightTest : public ::testing::Test {
protected:
    sys::Ref<FakeOffer> Offer(const std::string& name, std::int32_t priority) {
        auto offer = sys::MakeRef<FakeOffer>(name, priority, shown);
        offers.push_back(offer);
        return offer;
    }
    void Start() {
        // The controller gets the offers created so far, in creation order, so a test must call
        // Offer before Start. Availability may still change afterwards through the offer's
        // property.
        std::vector<sys::Ref<IHighlightableOffer>> all(offers.begin(), offers.end());
        controller = sys::MakeRef<OfferHighlightController>(all);
        controller->EarlyInitialize();
    }
    std::vector<std::string> Bubbles() const {
        std::vector<std::string> names;
        for (const auto& offer : controller->HighlightedOfferBubbles()) {
            // The downcast holds because Offer, the one source of the controller's list, creates
            // FakeOffer objects.
            names.push_back(std::static_pointer_cast<FakeOffer>(offer)->name);
        }
        return names;
    }
    ~OfferHighlightTest() override {
        // The controller is null if a test ends before Start. It is disposed here, while the
        // engine, log and offers it may use still exist.
        if (controller) {
            controller->Dispose();
        }
    }

    engine::Engine engine;
    testsupport::LogCapture log;
    std::vector<std::string> shown;
    std::vector<sys::Ref<FakeOffer>> offers;
    sys::Ref<OfferHighlightController> controller;
};

TEST_F(OfferHighlightTest, BubblesAreTheThreeAvailableOffersOfHighestPriority) {
    auto noAds = Offer("no-ads", 1050);
    Offer("bundle-a", 1010);
    Offer("epic", 899);
    Offer("bundle-b", 1010);
    Start();
    int changes = 0;
    auto counting =
        controller->OnHighlightedOfferBubblesChanged()->Subscribe([&](const rx::Unit&) { ++changes; });
    // The two offers of priority 1010 keep their creation order, and epic with 899 falls outside
    // the three places.
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"no-ads", "bundle-a", "bundle-b"}));
    noAds->available->SetValue(false);
    EXPECT_EQ(changes, 1);
    // Taking no-ads away moves the others up and lets epic fill the third place, and the whole
    // update is announced with a single signal.
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"bundle-a", "bundle-b", "epic"}));
    counting->Dispose();
}

TEST_F(OfferHighlightTest, PopUpsAskedForInOneFrameShowTheTwoBestBubblesInTurn) {
    auto low = Offer("low", 10);
    auto high = Offer("high", 30);
    auto middle = Offer("middle", 20);
    auto hidden = Offer("hidden", 40);
    hidden->available->SetValue(false);
    Start();
    // The requests come out of priority order on purpose of the check: the batch must be sorted by
    // priority (30, 20, 10), not by arrival. Hidden has the highest priority, 40, but is
    // unavailable and so is no bubble.
    low->Request();
    high->Request();
    middle->Request();
    hidden->Request();
    EXPECT_TRUE(shown.empty()) << "the batch waits a frame";
    engine.Step(0.02);
    EXPECT_EQ(shown, (std::vector<std::string>{"high"}));
    low->Request();
    // Closing one pop-up opens the next within the same call; no frame runs between Close and the
    // check.
    high->Close();
    EXPECT_EQ(shown, (std::vector<std::string>{"high", "middle"}));
    middle->Close();
    // This frame would start a new batch if the request made during the showing had been kept, and
    // it would also reveal low if a batch held more than two.
    engine.Step(0.02);
    EXPECT_EQ(shown, (std::vector<std::string>{"high", "middle"}))
        << "a request made while showing is ignored";
    EXPECT_FALSE(controller->IsShowingPopUps());
}

TEST_F(OfferHighlightTest, PausingWhileAPopUpIsOpenDropsTheRest) {
    auto first = Offer("first", 30);
    auto second = Offer("second", 20);
    Start();
    first->Request();
    second->Request();
    engine.Step(0.02);
    // Pausing leaves the open pop-up alone and takes effect when it closes: second was due next,
    // but the batch ends there and the controller is idle at once.
    controller->SetIsPaused(true);
    first->Close();
    EXPECT_EQ(shown, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(controller->IsShowingPopUps());
}

// A failing pop-up must not leave the controller showing for ever, refusing every later request.
TEST_F(OfferHighlightTest, AFailingPopUpEndsItsBatchAndLaterPopUpsStillShow) {
    auto failing = Offer("failing", 30);
    auto other = Offer("other", 20);
    failing->fails = true;
    Start();
    failing->Request();
    other->Request();
    engine.Step(0.02);
    // The fault ends the whole batch, so other is not shown although it was requested in the same
    // frame. The exception is logged once rather than thrown out of the engine step.
    EXPECT_EQ(shown, (std::vector<std::string>{"failing"}));
    EXPECT_EQ(log->Count(sys::LogLevel::Exception), 1u);
    EXPECT_FALSE(controller->IsShowingPopUps());
    // A fresh request opens a new batch, which again waits for the next frame.
    other->Request();
    engine.Step(0.02);
    EXPECT_EQ(shown, (std::vector<std::string>{"failing", "other"}));
    other->Close();
}

class FakeSessions final : public Kavo::Sessions::ISessionProvider {
public:
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> SessionCount() const override { return count; }
    sys::Ref<rx::IReadOnlyReactiveProperty<sys::DateTimeOffset>> SessionStartTimestamp() const override {
        return start;
    }
    bool IsFirstSessionOfTheDay() const override { return false; }
    // Starts at session 3, the number the tests expect to find in the stored preference after a
    // pop-up was asked to show.
    sys::Ref<rx::ReactiveProperty<std::int32_t>> count = sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(3);
    sys::Ref<rx::ReactiveProperty<sys::DateTimeOffset>> start =
        sys::MakeRef<rx::ReactiveProperty<sys::DateTimeOffset>>();
};

class FakePopUpLoader final : public Kavo::SceneManagement::ISceneLoader {
public:
    // Nothing is really loaded: the call counts itself and flips the flag that the scene object
    // was built with, so Unload is how a test closes the pop-up.
    void Load(const std::string&) override {
        ++loads;
        shouldBeLoaded->SetValue(true);
    }
    void Unload() override { shouldBeLoaded->SetValue(false); }
    sys::Ref<Kavo::SceneManagement::IScene> Scene() const override { return scene; }

    int loads = 0;
    // Must stay declared above scene, whose initializer passes this property on; members are
    // initialized in declaration order, so the reverse order would hand over a null reference.
    sys::Ref<rx::ReactiveProperty<bool>> shouldBeLoaded = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    sys::Ref<Kavo::SceneManagement::IScene> scene =
        sys::MakeRef<Kavo::SceneManagement::Scene>("s_NoAdsOfferPopUp", shouldBeLoaded);
};

class NoAdsOfferTest : public ::testing::Test {
protected:
    NoAdsOfferTest() {
        offer = sys::MakeRef<NoAdsOfferController>(loader, sessions, prefs, mainMenu, available);
        // Subscribed before Initialize because the main menu already counts as open, and the
        // request this causes at start would otherwise be missed.
        requests = offer->OnOfferPopUpTriggerRequested()->Subscribe([this](const rx::Unit&) { ++requested; });
        offer->Initialize();
    }
    ~NoAdsOfferTest() override {
        requests->Dispose();
        offer->Dispose();
    }
    void OpenMainMenu() {
        // Going through false gives the property a real change to true even when the menu was
        // already open.
        mainMenu->SetValue(false);
        mainMenu->SetValue(true);
    }

    engine::Engine engine;
    sys::Ref<FakePopUpLoader> loader = sys::MakeRef<FakePopUpLoader>();
    sys::Ref<FakeSessions> sessions = sys::MakeRef<FakeSessions>();
    sys::Ref<Kavo::PlayerPrefs::PlayerPrefsController> prefs =
        sys::MakeRef<Kavo::PlayerPrefs::PlayerPrefsController>(
            sys::MakeRef<Kavo::PlayerPrefs::MemoryKeyValueStore>());
    sys::Ref<rx::ReactiveProperty<bool>> mainMenu = sys::MakeRef<rx::ReactiveProperty<bool>>(true);
    sys::Ref<rx::ReactiveProperty<bool>> available = sys::MakeRef<rx::ReactiveProperty<bool>>(true);
    sys::Ref<NoAdsOfferController> offer;
    sys::Ref<rx::IDisposable> requests;
    int requested = 0;
};

TEST_F(NoAdsOfferTest, ThePopUpIsAskedForOncePerSession) {
    EXPECT_EQ(requested, 1) << "the main menu is shown at start";
    OpenMainMenu();
    EXPECT_EQ(requested, 2) << "not shown yet: asked again";
    // Calling ShowPopUp, not raising the request, marks the session as used. That is why the
    // earlier OpenMainMenu asked a second time and the later one in session 3 does not.
    auto shown = offer->ShowPopUp();
    EXPECT_EQ(loader->loads, 1);
    engine.Step(0.02);
    EXPECT_FALSE(shown.IsCompleted());
    // The task stays pending while the scene is loaded, and its completion is checked one frame
    // after the unload.
    loader->Unload();
    engine.Step(0.02);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_EQ(prefs->GetInt(NoAdsOfferController::LastShowSessionKey, 0)->Value(), 3);
    OpenMainMenu();
    EXPECT_EQ(requested, 2) << "shown in this session";
    sessions->count->SetValue(4);
    OpenMainMenu();
    EXPECT_EQ(requested, 3) << "a new session asks again";
}

TEST_F(NoAdsOfferTest, AnUnavailableOfferFailsAndStillMarksTheSession) {
    available->SetValue(false);
    auto shown = offer->ShowPopUp();
    // The failure arrives inside the returned task instead of being thrown by ShowPopUp, and
    // GetResult rethrows it below. The session number is stored all the same, and the loader is
    // not touched.
    ASSERT_TRUE(shown.IsFaulted());
    EXPECT_EQ(loader->loads, 0);
    EXPECT_EQ(prefs->GetInt(NoAdsOfferController::LastShowSessionKey, 0)->Value(), 3);
    try {
        shown.GetResult();
        FAIL();
    } catch (const sys::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Offer is not available");
    }
}

} // namespace
