/*
 * Drives PageSceneController through page requests, back presses and a failing load, and checks
 * its history, its events and the analytics derived from them. Tests declare scenes with Page,
 * then call Start, which hands them to the manager and the controllers. After that a request
 * changes the current page at once, while Step lets the scene loads and unloads catch up. Page
 * events go into the same list as the scene load and unload entries, so a test can assert their
 * relative order.
 */
#include "SceneManagement/Analytics/SceneManagementAnalyticsController.h"
#include "SceneManagement/PageController/PageSceneController.h"
#include "SceneTestSupport.h"
#include "support/RecordingAnalyticsService.h"

#include <gtest/gtest.h>

namespace scenetests {
namespace {

using testsupport::RecordingAnalyticsService;

// Each event as its name and its parameters' names.
std::vector<std::pair<std::string, std::vector<std::string>>>
Events(const RecordingAnalyticsService& service) {
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    for (const auto& call : service.calls) {
        out.emplace_back(call.name, call.parameters.keys());
    }
    return out;
}

class PageTest : public ::testing::Test, public SceneFixture {
protected:
    // Call this before Start, which passes on declared and all as they stand at that moment. With
    // registered false the name is never registered with the fixture, so loading the scene fails
    // although the controller knows it as a normal page.
    sys::Ref<IScene> Page(const std::string& name, bool backAllowed = true, bool registered = true) {
        if (registered) {
            Register(name);
        }
        auto scene = sys::MakeRef<Scene>(name, pages->GetIsSceneLoaded(name));
        declared.insert(scene, PageSettings(backAllowed));
        all.push_back(scene);
        return scene;
    }
    void Start(const sys::Ref<IScene>& initial) {
        MakeManager(all);
        pages->SetUp(declared, manager, initial);
        // Subscribed before Initialize so that the initial page's event is recorded too. A missing
        // previous page is written as "-" and an empty source is left out: "page ->Home" at start,
        // "page Shop>Home BackGesture" after a back press.
        subscriptions.Add(pages->OnPageLoaded()->Subscribe([this](const PageLoadedEvent& e) {
            events.push_back("page " + (e.PreviousScene ? e.PreviousScene->SceneName() : std::string("-")) +
                             ">" + e.NewScene->SceneName() + (e.Source.empty() ? "" : " " + e.Source));
        }));
        popUps->Initialize();
        pages->Initialize();
        manager->Initialize();
        Step(3);
    }
    std::vector<std::string> History() { return SceneNames(pages->SceneHistory()); }
    // Call this before Start when the initial page has to reach the service, since the controller
    // reports page events from its Initialize onwards.
    sys::Ref<SceneManagementAnalyticsController> StartAnalytics(
        const sys::Ref<rx::ReactiveProperty<sys::Ref<Kavo::Analytics::IAnalyticsService>>>& holder) {
        auto analytics = sys::MakeRef<SceneManagementAnalyticsController>(holder, popUps, pages);
        analytics->Initialize();
        return analytics;
    }
    // The pop-up controller set up with this one pop-up.
    sys::Ref<IScene> OnePopUp(const std::string& name) {
        auto popUp = sys::MakeRef<Scene>(name, popUps->GetIsSceneLoaded(name));
        sys::OrderedMap<sys::Ref<IScene>, PopUpSettings> popUpSettings;
        popUpSettings.insert(popUp, PopUpSettings(false, 0, 0));
        popUps->SetUp({}, popUpSettings);
        return popUp;
    }

    // Members are built in declaration order, and pages takes popUps in its constructor, so popUps
    // has to stay above it.
    sys::Ref<PopUpSceneController> popUps = sys::MakeRef<PopUpSceneController>();
    sys::Ref<PageSceneController> pages = sys::MakeRef<PageSceneController>(popUps);
    sys::OrderedMap<sys::Ref<IScene>, PageSettings> declared;
    std::vector<sys::Ref<IScene>> all;
};

TEST_F(PageTest, HistoryKeepsEachPageOnceAndAtMostTwenty) {
    auto a = Page("A");
    auto b = Page("B");
    auto c = Page("C");
    Start(a);
    // The history runs from oldest to current. Returning to A moves its entry to the end instead
    // of adding a second one: A, then A B, then B A, then B A C.
    pages->RequestPageSceneLoad(b, "");
    Step(3);
    pages->RequestPageSceneLoad(a, "");
    Step(3);
    pages->RequestPageSceneLoad(c, "");
    Step(3);
    EXPECT_EQ(History(), (std::vector<std::string>{"B", "A", "C"}));

    // These scenes are neither declared nor given to the manager; requesting them is enough to put
    // them in the history, which is updated without a Step.
    std::vector<sys::Ref<IScene>> more;
    for (int i = 0; i < 21; ++i) {
        more.push_back(
            sys::MakeRef<Scene>("P" + std::to_string(i), pages->GetIsSceneLoaded("P" + std::to_string(i))));
    }
    for (const auto& p : more) {
        pages->RequestPageSceneLoad(p, "");
        pages->RequestPageSceneLoad(p, ""); // the current page: nothing
    }
    // B, A, C and P0 to P20 make 24 entries, so the oldest four (B, A, C, P0) are dropped and P1
    // is at the front.
    EXPECT_EQ(pages->SceneHistory().size(), 20u);
    EXPECT_EQ(pages->SceneHistory().front()->SceneName(), "P1");
    // The last request was never stepped, so Dispose has to end a pending change as well as empty
    // the history.
    pages->Dispose();
    EXPECT_TRUE(pages->SceneHistory().empty());
    EXPECT_FALSE(pages->IsPageChangeInProgress());
}

TEST_F(PageTest, InitialPageHasNoPreviousAndBackKeyReturnsToIt) {
    auto home = Page("Home");
    auto shop = Page("Shop");
    Start(home);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded Home", "page ->Home"}));
    pages->RequestPageSceneLoad(shop, "button");
    Step(3);
    ASSERT_EQ(History(), (std::vector<std::string>{"Home", "Shop"}));
    PressBack();
    Step(3);
    EXPECT_EQ(pages->CurrentScene()->Value(), home);
    // Going back removes the page being left and does not append Home again, so the history
    // shrinks to one entry.
    EXPECT_EQ(History(), (std::vector<std::string>{"Home"}));
    EXPECT_EQ(events.back(), "page Shop>Home BackGesture");
    EXPECT_TRUE(EngineHas("Home"));
    EXPECT_FALSE(EngineHas("Shop"));
}

TEST_F(PageTest, BackKeyDoesNothingWithAPopUpOpenOnAForbiddingPageOrDuringAChange) {
    auto home = Page("Home");
    auto shop = Page("Shop");
    auto locked = Page("Locked", false);
    // The pop-up is not added to all, so the manager never receives it; the test needs only its
    // open state in the pop-up controller. Its first setting is false, so the back key cannot
    // close it either.
    auto popUp = sys::MakeRef<Scene>("Pop", popUps->GetIsSceneLoaded("Pop"));
    sys::OrderedMap<sys::Ref<IScene>, PopUpSettings> popUpSettings;
    popUpSettings.insert(popUp, PopUpSettings(false, 0, 0));
    popUps->SetUp({}, popUpSettings);
    Start(home);
    pages->RequestPageSceneLoad(shop, "");
    Step(3);
    popUps->Load(popUp, LoadPopUpMode::Immediate);
    PressBack();
    EXPECT_EQ(pages->CurrentScene()->Value(), shop);
    // Closed before the next case, so that only the page's own back setting can explain the
    // ignored press on Locked.
    popUps->Unload(popUp);

    pages->RequestPageSceneLoad(locked, "");
    Step(3);
    PressBack();
    EXPECT_EQ(pages->CurrentScene()->Value(), locked);

    // Without a Step the change to Shop is still running, though Shop is already the current page.
    // If going back were not ignored here, it would lead to Locked.
    pages->RequestPageSceneLoad(shop, "");
    ASSERT_TRUE(pages->IsPageChangeInProgress());
    pages->RequestGoBack("");
    EXPECT_EQ(pages->CurrentScene()->Value(), shop);
    pages->Dispose();
}

TEST_F(PageTest, ChangeCompletesOnTheTargetsLoadNotOnAnotherScenesEvent) {
    auto home = Page("Home");
    auto shop = Page("Shop");
    Start(home);
    events.clear();
    pages->RequestPageSceneLoad(shop, "");
    Step(3);
    // Home's unload arrives first and must not complete the change; the page event follows Shop's
    // own load.
    EXPECT_EQ(events, (std::vector<std::string>{"unloaded Home", "loaded Shop", "page Home>Shop"}));
}

TEST_F(PageTest, NewRequestCancelsTheChangeInProgressAndAPageStillShownCompletesAtOnce) {
    auto home = Page("Home");
    auto shop = Page("Shop");
    Start(home);
    events.clear();
    // All three requests come before any Step. The repeated one does nothing because Shop is
    // already current, and the one for Home cancels the change to Shop, whose page event is still
    // sent.
    pages->RequestPageSceneLoad(shop, "");
    pages->RequestPageSceneLoad(shop, "");
    pages->RequestPageSceneLoad(home, "");
    // Neither flag changed by the time the pass runs, so no scene event will ever come.
    EXPECT_EQ(events, (std::vector<std::string>{"page Home>Shop", "page Shop>Home"}));
    EXPECT_FALSE(pages->IsPageChangeInProgress());
    Step(3);
    EXPECT_EQ(events.size(), 2u);
    // Shop was cancelled before the manager acted on it, so its scene was never built.
    EXPECT_EQ(builds["Shop"], 0);
}

TEST_F(PageTest, ChangeToAPageWhoseLoadFailsStillCompletes) {
    auto home = Page("Home");
    auto broken = Page("Broken", true, false);
    Start(home);
    events.clear();
    pages->RequestPageSceneLoad(broken, "");
    Step(3);
    EXPECT_FALSE(pages->IsPageChangeInProgress());
    EXPECT_EQ(events.back(), "page Home>Broken");
    // Going back is ignored while a change is running, so reaching Home also proves that the
    // failed load did not leave the change open.
    pages->RequestGoBack("");
    Step(3);
    EXPECT_EQ(pages->CurrentScene()->Value(), home);
}

TEST_F(PageTest, AnalyticsNameTheFromPageOnlyAfterTheFirstPage) {
    auto home = Page("Home");
    auto shop = Page("Shop");
    auto service = sys::MakeRef<RecordingAnalyticsService>();
    auto holder = sys::MakeRef<rx::ReactiveProperty<sys::Ref<Kavo::Analytics::IAnalyticsService>>>(service);
    auto analytics = StartAnalytics(holder);
    auto popUp = OnePopUp("Pop");
    Start(home);
    pages->RequestPageSceneLoad(shop, "menu");
    Step(3);
    popUps->Load(popUp, LoadPopUpMode::Immediate, "offer");
    popUps->Unload(popUp);
    popUps->Load(popUp, LoadPopUpMode::Immediate);
    using Keys = std::vector<std::string>;
    // This local hides the fixture's list of the same name; the checks below concern the calls
    // made to the service. Their count is asserted first because the entries are then read by
    // index.
    const auto events = Events(*service);
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0],
              (std::pair<std::string, Keys>{"open_Home", {"page_name", "seconds_since_last_page_change"}}));
    EXPECT_EQ(events[1],
              (std::pair<std::string, Keys>{
                  "open_Shop", {"from_page_name", "page_name", "source", "seconds_since_last_page_change"}}));
    // The source parameter is sent only when there is one: the first opening passes "offer", the
    // last passes nothing and so lacks the key.
    EXPECT_EQ(events[2], (std::pair<std::string, Keys>{"open_Pop", {"popup_name", "source"}}));
    EXPECT_EQ(events[3], (std::pair<std::string, Keys>{"close_Pop", {"popup_name"}}));
    EXPECT_EQ(events[4], (std::pair<std::string, Keys>{"open_Pop", {"popup_name"}}));
    analytics->Dispose();
}

TEST_F(PageTest, AnalyticsReachAServiceBoundAfterTheControllerAndWarnOnceWhileNoneIs) {
    testsupport::LogCapture log;
    auto home = Page("Home");
    auto holder = sys::MakeRef<rx::ReactiveProperty<sys::Ref<Kavo::Analytics::IAnalyticsService>>>();
    auto analytics = StartAnalytics(holder);
    auto popUp = OnePopUp("Pop");
    Start(home);
    popUps->Load(popUp, LoadPopUpMode::Immediate);
    // Both Home and Pop opened with no service bound, yet there is one warning for the two.
    EXPECT_EQ(log->Count(sys::LogLevel::Warning), 1u);

    auto service = sys::MakeRef<RecordingAnalyticsService>();
    holder->SetValue(service);
    popUps->Unload(popUp);
    popUps->Load(popUp, LoadPopUpMode::Immediate, "offer");
    // Events from before the binding are not replayed: the service sees only the closing and the
    // second opening.
    EXPECT_EQ(service->Names(), (std::vector<std::string>{"close_Pop", "open_Pop"}));
    EXPECT_EQ(log->Count(sys::LogLevel::Warning), 1u);
    analytics->Dispose();
}

} // namespace
} // namespace scenetests
