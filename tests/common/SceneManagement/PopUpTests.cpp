/*
 * Checks how PopUpSceneController orders, shows and closes pop-ups, and how it shares the back key
 * with the page controller. Pop-ups live in one stack per layer; the front of a stack is the one
 * shown, and the others wait behind it. The fixture declares a set of pop-ups that differ in
 * closability, priority and layer, and records open and close events as text. There is no scene
 * manager or Step here, because the controller updates its stacks, flags and events within each
 * call.
 */
#include "SceneManagement/PageController/PageSceneController.h"
#include "SceneManagement/PopUpController/PopUpSceneController.h"
#include "SceneTestSupport.h"

#include <gtest/gtest.h>

namespace scenetests {
namespace {

class PopUpTest : public ::testing::Test, public SceneFixture {
protected:
    // The scene's loaded state comes from the controller under the same name, and Shown reads that
    // same state. A scene has to be declared before popUps->SetUp to be loadable.
    sys::Ref<IScene> Declare(const std::string& name, PopUpSettings settings) {
        auto scene = sys::MakeRef<Scene>(name, popUps->GetIsSceneLoaded(name));
        declared.insert(scene, settings);
        return scene;
    }
    void SetUp() override {
        background = sys::MakeRef<Scene>("Background", popUps->GetIsSceneLoaded("Background"), true);
        // The settings are, in order, whether the back key may close the pop-up, its priority
        // among delayed ones, and its layer.
        a = Declare("A", PopUpSettings(true, 0, 0));
        b = Declare("B", PopUpSettings(true, 0, 0));
        c = Declare("C", PopUpSettings(true, 0, 0));
        high = Declare("High", PopUpSettings(true, 5, 0));
        top = Declare("Top", PopUpSettings(false, 0, 1));
        closableTop = Declare("ClosableTop", PopUpSettings(true, 0, 1));
        below = Declare("Below", PopUpSettings(true, 0, -1));
        popUps->SetUp({background}, declared);
        subscriptions.Add(popUps->OnPopUpLoaded()->Subscribe([this](const PopUpLoadedEvent& e) {
            // Name and source are joined without a separator, so A opened from "shop" is logged as
            // "open Ashop".
            events.push_back("open " + e.Scene->SceneName() + e.Source);
        }));
        subscriptions.Add(popUps->OnPopUpUnloaded()->Subscribe(
            [this](const sys::Ref<IScene>& s) { events.push_back("close " + s->SceneName()); }));
    }
    bool Shown(const std::string& name) { return popUps->GetIsSceneLoaded(name)->Value(); }
    std::vector<std::string> Names(std::int32_t layer) { return SceneNames(popUps->GetStack(layer)); }

    sys::Ref<PopUpSceneController> popUps = sys::MakeRef<PopUpSceneController>();
    sys::OrderedMap<sys::Ref<IScene>, PopUpSettings> declared;
    sys::Ref<IScene> background, a, b, c, high, top, closableTop, below;
};

TEST_F(PopUpTest, ImmediatePopUpsStackAndTheBackgroundFollowsThem) {
    EXPECT_FALSE(Shown("Background"));
    popUps->Load(a, LoadPopUpMode::Immediate, "shop");
    popUps->Load(b, LoadPopUpMode::Immediate);
    EXPECT_TRUE(Shown("B"));
    EXPECT_FALSE(Shown("A"));
    EXPECT_TRUE(Shown("Background"));
    // Closing the front pop-up brings back the one beneath it, and the background stays until the
    // last one is gone.
    popUps->Unload(b);
    EXPECT_TRUE(Shown("A"));
    EXPECT_TRUE(Shown("Background"));
    popUps->Unload(a);
    EXPECT_FALSE(Shown("Background"));
    EXPECT_EQ(events, (std::vector<std::string>{"open Ashop", "open B", "close B", "close A"}));
}

TEST_F(PopUpTest, DelayedPopUpsWaitBehindOpenOnesByPriorityThenRequestOrder) {
    popUps->Load(b, LoadPopUpMode::Immediate);
    popUps->Load(a, LoadPopUpMode::Delayed);
    popUps->Load(c, LoadPopUpMode::Delayed);
    // A delayed pop-up reports its opening when it is queued, not when it is first shown: A and C
    // are logged while B is still in front.
    EXPECT_EQ(events, (std::vector<std::string>{"open B", "open A", "open C"}));
    EXPECT_EQ(Names(0), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_TRUE(Shown("B"));
    // Priority 5 beats the 0 of the others, so High goes ahead even of B, which is already
    // showing. A and C have equal priority and keep their request order.
    popUps->Load(high, LoadPopUpMode::Delayed);
    EXPECT_EQ(Names(0), (std::vector<std::string>{"High", "B", "A", "C"}));
    EXPECT_TRUE(Shown("High"));
    EXPECT_FALSE(Shown("B"));
    popUps->Unload(high);
    popUps->Unload(b);
    EXPECT_TRUE(Shown("A"));
    popUps->Unload(a);
    EXPECT_TRUE(Shown("C"));
}

TEST_F(PopUpTest, UnloadOfAClosedPopUpStillReportsAndUnloadAllEmptiesEveryLayer) {
    popUps->Unload(a);
    EXPECT_EQ(events, (std::vector<std::string>{"close A"}));
    popUps->Load(a, LoadPopUpMode::Immediate);
    popUps->Load(b, LoadPopUpMode::Immediate);
    popUps->Load(top, LoadPopUpMode::Immediate);
    events.clear();
    popUps->UnloadAll();
    EXPECT_TRUE(popUps->IsEmpty());
    EXPECT_FALSE(Shown("Background"));
    // Layer 0 closes from the front, B then A, and layer 1 follows. Each open pop-up reports one
    // closing.
    EXPECT_EQ(events, (std::vector<std::string>{"close B", "close A", "close Top"}));
}

TEST_F(PopUpTest, LoadingAnOpenPopUpAgainChangesNothing) {
    popUps->Load(a, LoadPopUpMode::Immediate);
    popUps->Load(b, LoadPopUpMode::Immediate);
    // A is open behind B. Loading it again in either mode neither moves it forward nor sends an
    // event, and a single Unload later removes it.
    popUps->Load(a, LoadPopUpMode::Immediate);
    popUps->Load(a, LoadPopUpMode::Delayed);
    EXPECT_EQ(Names(0), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(events, (std::vector<std::string>{"open A", "open B"}));
    popUps->Unload(a);
    popUps->Unload(b);
    EXPECT_TRUE(popUps->IsEmpty());
}

TEST_F(PopUpTest, BadRequestsFail) {
    auto stranger = sys::MakeRef<Scene>("Stranger", rx::Constant(false));
    // An undeclared scene and a mode outside the enum are both refused by exception before any
    // event is sent.
    EXPECT_THROW(popUps->Load(stranger, LoadPopUpMode::Immediate), sys::KeyNotFoundException);
    EXPECT_THROW(popUps->Load(a, static_cast<LoadPopUpMode>(7)), sys::ArgumentOutOfRangeException);
    EXPECT_TRUE(events.empty());
}

TEST_F(PopUpTest, BackKeySkipsANonClosableTopAndNeverReachesLayersBelowZero) {
    // The back key is handled only once the controller is initialized, so this comes before the
    // first press.
    popUps->Initialize();
    popUps->Load(below, LoadPopUpMode::Immediate);
    popUps->Load(a, LoadPopUpMode::Immediate);
    popUps->Load(b, LoadPopUpMode::Immediate);
    popUps->Load(top, LoadPopUpMode::Immediate);
    // Top on layer 1 cannot be closed by the back key, so the press passes it over and closes B,
    // the front of layer 0.
    PressBack();
    EXPECT_EQ(Names(0), (std::vector<std::string>{"A"}));
    EXPECT_EQ(Names(1), (std::vector<std::string>{"Top"}));
    // The second press closes A. The third finds only Top, which refuses, and Below on layer -1,
    // which the key never reaches.
    PressBack();
    PressBack();
    EXPECT_TRUE(popUps->IsEmpty(0));
    EXPECT_EQ(Names(-1), (std::vector<std::string>{"Below"}));
    popUps->Dispose();
    EXPECT_TRUE(popUps->IsEmpty());
}

TEST_F(PopUpTest, OneBackPressClosesOnePopUpAndDoesNotAlsoGoBackAPage) {
    auto pages = sys::MakeRef<PageSceneController>(popUps);
    auto home = sys::MakeRef<Scene>("Home", pages->GetIsSceneLoaded("Home"));
    auto shop = sys::MakeRef<Scene>("Shop", pages->GetIsSceneLoaded("Shop"));
    sys::OrderedMap<sys::Ref<IScene>, PageSettings> settings;
    settings.insert(home, PageSettings(true));
    settings.insert(shop, PageSettings(true));
    // With a null manager the page changes complete without scene events, so the test can press
    // back again without stepping.
    pages->SetUp(settings, nullptr, home);
    popUps->Initialize();
    pages->Initialize();
    pages->RequestPageSceneLoad(shop, "");
    popUps->Load(closableTop, LoadPopUpMode::Immediate);
    popUps->Load(a, LoadPopUpMode::Immediate);

    // The higher layer goes first: ClosableTop closes although A was opened after it.
    PressBack();
    EXPECT_EQ(Names(1), (std::vector<std::string>{}));
    EXPECT_EQ(Names(0), (std::vector<std::string>{"A"}));
    // This press empties the pop-up stacks, but the page must stay on Shop; only the next press,
    // made with nothing open, goes back.
    PressBack();
    EXPECT_TRUE(popUps->IsEmpty());
    EXPECT_EQ(pages->CurrentScene()->Value(), shop);
    PressBack();
    EXPECT_EQ(pages->CurrentScene()->Value(), home);
    pages->Dispose();
}

} // namespace
} // namespace scenetests
