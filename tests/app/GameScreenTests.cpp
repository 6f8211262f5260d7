// The game's screens as a player meets them, headless: each one found in the scene graph, then
// drawn and checked at the pixels where its parts are laid out. Set RINGFORT_TEST_SCREENSHOTS to a
// folder to keep the pictures.
#include "Ads/Placements/TimedAdPlacementManager.h"
#include "Autoplay/AutoplayBot.h"
#include "Bootstrapping/GameScenes.h"
#include "Bootstrapping/SceneKit.h"
#include "Bootstrapping/SceneNames.h"
#include "Domain/IdleIncome/IIdleIncomeController.h"
#include "Domain/IncomeAdPlacements/IncomeBuffAdPlacement.h"
#include "Domain/IncomeGenerators/IIncomeGenerator.h"
#include "Domain/Level/ILevelController.h"
#include "Domain/Level/ILevelWaveController.h"
#include "InAppPurchases/ConsumableInAppPurchase.h"
#include "InAppPurchases/InAppPurchaseManager.h"
#include "InProcessGame.h"
#include "PlayerPrefs/MemoryKeyValueStore.h"
#include "RateApp/AndroidNativeRateAppPopUpDialogProvider.h"
#include "RateApp/RateAppPopUpController.h"
#include "RateApp/RateAppPopUpControllerReactiveAsset.h"
#include "ScreenChecks.h"
#include "SignIn/AndroidSignInService.h"
#include "SignIn/SignInServiceReactiveAsset.h"
#include "TimeProvider/TimeProvider.h"
#include "engine/SceneManager.h"
#include "engine/math/Rect.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "services/ads/LocalMediationSdk.h"
#include "services/cloud/CloudBackend.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "system/DateTimeOffset.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using apptests::Game;
using namespace apptests;
using Kavo::BigNumbers::BigNumber;
using testsupport::Rgb;
namespace boot = Kavo::Ringfort::Bootstrapping;
namespace Colors = boot::Kit::Colors;

// A test builds its Game as a local variable over this folder, so the Game is gone before the
// fixture's members are torn down. One folder per test also means that stored settings start empty
// unless AcceptedTerms or an earlier Game in the same test wrote them.
struct GameScreenTest : ::testing::Test {
    testsupport::TempDir dir;
    testsupport::LogCapture log;
    engine::NullRenderer renderer;

    // Joins the captured messages, one a line, to be streamed into a failed assertion: when a wait
    // runs out, the log tells how far the start-up came.
    std::string Log() const {
        std::string text;
        for (const auto& entry : log->Entries()) {
            text += entry.message + "\n";
        }
        return text;
    }

    // Lays out the canvases before the picture is saved, so that the pixels agree with the
    // rectangles the tests measure. The save is checked with EXPECT because a function that
    // returns a value cannot use ASSERT. Each name becomes a file in the test's folder, so two
    // pictures in one test need two names.
    std::unique_ptr<Picture> Draw(const std::string& name) {
        engine::Canvas::ForceUpdateCanvases();
        std::string path = dir.File(name + ".png");
        EXPECT_TRUE(renderer.SaveScreenshot(path));
        return ReadScreenshot(path, name);
    }

    // Must be called before the Game is built, as the terms pop-up otherwise holds up the start.
    // The temporary stream closes at the end of the statement, so the file is complete by the time
    // this returns.
    void AcceptedTerms() {
        std::ofstream(dir.File("PlayerPrefs.json")) << R"({"ints": {"TERMS_OF_SERVICE_ACCEPTED": 1}})";
    }
};

// The player's click at the middle of a UI object, through the engine's input.
void Click(Game& game, const sys::Ref<engine::GameObject>& object) {
    // A failed ASSERT here leaves only this helper, not the test that called it. A caller that
    // must stop as well has to wrap the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_NE(object, nullptr);
    // The point is worked out when the click is injected, so an object still sliding or growing
    // may have moved on by the time the input is handled. That is why the tests let some frames
    // pass before they click. The two frames afterwards give the engine time to handle it.
    game.engine->GetInput().InjectClick(OnScreen(object).Center());
    game.Frames(2);
}

// StaleDim relies on this list. A further pop-up that uses the shared dim needs its scene added
// here, or StaleDim reports true while that pop-up is rightly open.
bool AnyPopUpLoaded(const Game& game) {
    for (const char* scene :
         {boot::Scenes::IdlePopUp, boot::Scenes::SettingsPopUp, boot::Scenes::RewardsPopUp,
          boot::Scenes::NoAdsOfferPopUp, boot::Scenes::SkillChoicePopUp, boot::Scenes::GameWonPopUp,
          boot::Scenes::GameLostPopUp}) {
        if (game.Loaded(scene)) {
            return true;
        }
    }
    return false;
}

// The pop-up background's dim up with no pop-up over it, darkening and blocking what is under it.
bool StaleDim(const Game& game) {
    // A background scene that is not loaded gives no object, which counts as no stale dim. An
    // active dim is stale only when none of the listed pop-ups is loaded.
    auto dim = game.Object(boot::Scenes::PopUpBackground, "Dim");
    return dim && dim->ActiveInHierarchy() && !AnyPopUpLoaded(game);
}

// A first session opens on a skill choice over the battle; its dim takes every click until a
// skill is chosen.
void PastTheFirstSkillChoice(Game& game) {
    // Both conditions matter: the pop-up can be loaded while the loading scene is still there, and
    // a click then would come too early.
    ASSERT_TRUE(game.Until(
        [&] { return game.Loaded(boot::Scenes::SkillChoicePopUp) && !game.Loaded(boot::LoadingSceneName); },
        60 * 60));
    // Past the show-up, when the entries take input.
    game.Frames(120);
    // Any entry would do to get past the choice; the first is taken so that each run goes the same
    // way.
    Click(game, game.Object(boot::Scenes::SkillChoicePopUp, "Entry0"));
    // The scene unloads some frames after the click, so its going is awaited before the dim is
    // checked. Callers wrap this helper in ASSERT_NO_FATAL_FAILURE, since a test that went on with
    // the choice still open would have its clicks swallowed by the dim.
    ASSERT_TRUE(game.Until([&] { return !game.Loaded(boot::Scenes::SkillChoicePopUp); }, 300));
    EXPECT_FALSE(StaleDim(game));
}

// The bot of the automated runs, playing in this process until stopped.
std::unique_ptr<Kavo::Ringfort::Autoplay::AutoplayBot> StartBot(Game& game) {
    Kavo::Ringfort::Autoplay::AutoplaySettings settings;
    // A fixed seed keeps the bot's random choices the same from run to run, and the empty output
    // function drops its reports.
    settings.seed = 3;
    settings.output = [](const std::string&) {};
    // The bot is given the game's engine itself, so it must not outlive the Game. Callers declare
    // it after the Game, and locals are destroyed in reverse order.
    auto bot = std::make_unique<Kavo::Ringfort::Autoplay::AutoplayBot>(
        *game.engine, Kavo::Ringfort::Autoplay::AutoplayModels::FromRunner(game.runner), settings);
    bot->Start();
    return bot;
}

// One generator paying a coin a second, so that time away earns an idle reward (the game's own
// data binds none yet).
class CoinASecond final : public Kavo::Ringfort::IncomeGenerators::IIncomeGenerator {
public:
    const std::string& Id() const override { return id_; }
    sys::Ref<Kavo::Ringfort::LevelUpgrades::ILevelUpgrade> LevelUpgrade() const override { return nullptr; }
    sys::TimeSpan TimeSinceLastIncomeTick() const override { return sys::TimeSpan::Zero(); }
    // Nothing in this class sends a tick, so the generator pays no coins during play through this
    // stream. Its rates alone matter, for the reward worked out after time away.
    sys::Ref<rx::IObservable<BigNumber>> OnIncomeTick() override { return ticks_; }
    // This and the next method share one property holding 1. One coin a tick at one tick a second
    // makes one coin a second, so two hours are worth 7200 coins. Changing the value would change
    // both factors at once: 2 would pay four coins a second.
    sys::Ref<rx::IReadOnlyReactiveProperty<BigNumber>> IncomePerTick() const override { return one_; }
    sys::Ref<rx::IReadOnlyReactiveProperty<BigNumber>> IncomeTicksPerSecond() const override { return one_; }

private:
    std::string id_ = "coins";
    sys::Ref<rx::Subject<BigNumber>> ticks_ = sys::MakeRef<rx::Subject<BigNumber>>();
    sys::Ref<rx::ReactiveProperty<BigNumber>> one_ =
        sys::MakeRef<rx::ReactiveProperty<BigNumber>>(BigNumber(1));
};

// The game's normal bootstrap with a single addition, handed to the Game's constructor by the idle
// reward test.
class WithACoinASecond final : public boot::BootstrapProjectInternal {
protected:
    void InstallIdleIncome() override {
        // Bound before the base class installs the idle income, so the generator is already in the
        // container when that step runs. The key is the same text that Id() returns; keep the two
        // equal.
        Bind<Kavo::Ringfort::IncomeGenerators::IIncomeGenerator>(sys::MakeRef<CoinASecond>(),
                                                                 sys::Any(std::string("coins")));
        BootstrapProjectInternal::InstallIdleIncome();
    }
};

} // namespace

TEST_F(GameScreenTest, TheTermsPopUpWithItsAcceptButton) {
    // AcceptedTerms is left out on purpose here: with no stored acceptance the start-up stops at
    // this pop-up.
    Game game(dir.Path());
    ASSERT_TRUE(game.Until([&] { return game.Loaded(boot::Scenes::AcceptTerms); })) << Log();
    game.Frames(10);
    auto accept = game.Find(boot::Scenes::AcceptTerms, "AcceptButton");
    ASSERT_NE(accept, nullptr);
    EXPECT_TRUE(accept->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(accept->IsInteractable());
    EXPECT_EQ(TextOf(game, boot::Scenes::AcceptTerms, "AcceptButton/Caption"), "Accept");

    auto picture = Draw("terms");
    const auto button = OnScreen(accept->GetGameObject());
    EXPECT_GT(button.width, 300.0f);
    EXPECT_EQ(picture->Fill(button), Bytes(Colors::Accept));
    // The caption's light glyphs in the middle of the green.
    EXPECT_GT(picture->Lit(static_cast<int>(button.x + button.width * 0.3f), static_cast<int>(button.y),
                           static_cast<int>(button.x + button.width * 0.7f),
                           static_cast<int>(button.y + button.height)),
              200);
    // The pop-up's panel around it, over the dimmed loading screen.
    const auto panel = OnScreen(game.Object(boot::Scenes::AcceptTerms, "Panel"));
    // The texts and the button cover part of the panel, so a third of its area in the panel's
    // colour is enough. A panel of 600 by 300 pixels needs more than 60000 of them.
    EXPECT_GT(picture->Count(panel, Bytes(Colors::Panel), 8.0f),
              static_cast<int>(panel.width * panel.height / 3));
    // A point near the screen's corner must not have the panel's colour, or the panel would be
    // filling the screen instead of standing in the middle of it.
    EXPECT_NE(picture->At(10, 10), Bytes(Colors::Panel));
}

TEST_F(GameScreenTest, TheSkillChoiceShowsThreeNamedEntries) {
    AcceptedTerms();
    Game game(dir.Path());
    ASSERT_TRUE(game.Until(
        [&] { return game.Loaded(boot::Scenes::SkillChoicePopUp) && !game.Loaded(boot::LoadingSceneName); },
        60 * 60))
        << Log();
    // Past the show-up, when the entries take input.
    game.Frames(120);
    const char* scene = boot::Scenes::SkillChoicePopUp;
    // While this object is active the entries get no clicks, so it has to be gone once the show-up
    // is over.
    EXPECT_FALSE(game.Object(scene, "RaycastBlocker")->ActiveInHierarchy());
    // The hero part is not shown for every choice, so its name is checked only when it is there.
    if (game.Object(scene, "HeroConfig")->ActiveInHierarchy()) {
        EXPECT_FALSE(TextOf(game, scene, "HeroName").empty());
    }
    auto picture = Draw("skill-choice");
    for (const char* entry : {"Entry0", "Entry1", "Entry2"}) {
        SCOPED_TRACE(entry);
        auto object = game.Object(scene, entry);
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(object->ActiveInHierarchy());
        const std::string name = TextOf(game, scene, std::string(entry) + "/Name");
        EXPECT_FALSE(name.empty());
        // A brace left in the name would mean that a placeholder of the text was never filled in.
        EXPECT_EQ(name.find('{'), std::string::npos) << name;
        // The entry's blue with its name in light glyphs.
        const auto rect = OnScreen(object);
        EXPECT_EQ(picture->Fill(rect), (Rgb{51, 84, 128}));
        const auto label = OnScreen(game.Object(scene, std::string(entry) + "/Name"));
        // A text component can hold the right name and still draw nothing, so the glyphs' pixels
        // are counted as well, inside the label's own rectangle.
        EXPECT_GT(picture->Lit(static_cast<int>(label.x), static_cast<int>(label.y),
                               static_cast<int>(label.x + label.width),
                               static_cast<int>(label.y + label.height)),
                  150);
    }
}

TEST_F(GameScreenTest, TheBattleShowsEnemiesAndAHeroOnTheFieldAndTheFirstWave) {
    AcceptedTerms();
    Game game(dir.Path());
    // Somebody has to make the skill choices for the battle to go on; the bot does it here in
    // place of the player.
    auto bot = StartBot(game);
    auto onField = [&] {
        // The scene is tested first because the bodies and the battlefield are looked up in it. An
        // open skill choice would cover the field in the picture, so such a moment is passed over
        // too.
        if (!game.Loaded(boot::Scenes::Game) || game.Loaded(boot::Scenes::SkillChoicePopUp) ||
            Bodies(game, "Heroes").empty()) {
            return false;
        }
        const auto field = Battlefield(game);
        for (const auto& enemy : Bodies(game, "Enemies")) {
            // Grown to its full size after it appeared.
            if (enemy->GetTransform()->LossyScale().x > 0.85f &&
                Inside(field, OnScreen(enemy->GetTransform()->Position()))) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(game.Until(onField, 60 * 120)) << Log();
    // Stopped as soon as the moment is found, so that the bot does not open or choose anything
    // between the wait and the picture.
    bot->Stop();
    game.Frames(1);
    auto waves = game.Container()->Get<Kavo::Ringfort::Level::ILevelWaveController>();
    // The wait could in principle end in a later wave, and the text below is compared with wave 1,
    // so the model is asked first.
    ASSERT_EQ(waves->CurrentWave()->Value(), 1);
    EXPECT_EQ(TextOf(game, boot::Scenes::GameHud, "WaveProgress"),
              "Wave 1/" + std::to_string(waves->MaxWave()));

    auto picture = Draw("battle");
    EXPECT_FALSE(StaleDim(game));
    const auto field = Battlefield(game);
    int enemiesSeen = 0;
    for (const auto& enemy : Bodies(game, "Enemies")) {
        const auto at = OnScreen(enemy->GetTransform()->Position());
        // The same two limits as in the wait above: an enemy still growing or outside the field
        // may not cover its own middle pixel, and its colour would say nothing.
        if (enemy->GetTransform()->LossyScale().x <= 0.85f || !Inside(field, at)) {
            continue;
        }
        ++enemiesSeen;
        // The body itself, not its hit flash, which stays transparent between hits.
        EXPECT_TRUE(Reddish(picture->At(at)));
        EXPECT_EQ(picture->At(at), Bytes(enemy->GetColor()));
        EXPECT_EQ(enemy->GetColor().a, 1.0f);
        // Its shadow lies flat under it, never a square.
        auto shadow = enemy->GetTransform()->Parent()->Parent()->Find("Shadow");
        ASSERT_NE(shadow, nullptr);
        // Corners 0 and 2 lie opposite each other and give the width, while corners 0 and 1 give
        // the height. With a width of 0.9 the height has to stay below 0.3.
        const auto corners = shadow->GetGameObject()->GetComponent<engine::SpriteRenderer>()->WorldCorners();
        const float width = std::fabs(corners[2].x - corners[0].x);
        const float height = std::fabs(corners[1].y - corners[0].y);
        EXPECT_GT(width, 3.0f * height);
    }
    // The loop above passes without a single check when it skips every enemy, so at least one must
    // have been looked at.
    EXPECT_GE(enemiesSeen, 1);
    // There is a first hero to take because the wait above did not end until the list had one.
    const auto hero = Bodies(game, "Heroes").front();
    const auto heroAt = OnScreen(hero->GetTransform()->Position());
    EXPECT_TRUE(Inside(field, heroAt));
    // The hero's body beside its weapon, which points from the middle towards the enemies.
    const auto side = OnScreen(hero->GetTransform()->Position() + engine::Vector3{-0.3f, -0.3f, 0.0f});
    EXPECT_TRUE(Bluish(picture->At(side)))
        << picture->At(side).r << "," << picture->At(side).g << "," << picture->At(side).b;
    EXPECT_EQ(picture->At(side), Bytes(hero->GetColor()));
    // The wave's text in its place at the top of the fort.
    const auto wave = OnScreen(game.Object(boot::Scenes::GameHud, "WaveProgress"));
    EXPECT_GT(picture->Marked(wave), 150);
    EXPECT_GT(picture->Lit(static_cast<int>(wave.x), static_cast<int>(wave.y),
                           static_cast<int>(wave.x + wave.width), static_cast<int>(wave.y + wave.height)),
              150);
}

// The level controller moves on only when continue is clicked, so the pop-up names the level won.
TEST_F(GameScreenTest, TheWonPopUpNamesTheLevelJustWonAndContinueStartsTheNext) {
    AcceptedTerms();
    Game game(dir.Path());
    auto bot = StartBot(game);
    ASSERT_TRUE(game.Until([&] { return game.Loaded(boot::Scenes::GameWonPopUp); }, 60 * 400)) << Log();
    // From here on nobody clicks for the player, so the pop-up stays open for the checks and
    // Continue is left to the test.
    bot->Stop();
    game.Frames(30);
    const char* scene = boot::Scenes::GameWonPopUp;
    auto levels = game.Container()->Get<Kavo::Ringfort::Level::ILevelController>();
    // Kept as a plain value taken before the click. The property itself moves on with Continue,
    // and the end of the test compares the two.
    const auto won = levels->CurrentLevel()->Value();
    EXPECT_EQ(won, 1);
    EXPECT_EQ(TextOf(game, scene, "Panel/Level"), "Level " + std::to_string(won));
    // The last enemy may still be shrinking away; its health bar went with its death.
    for (const auto& part :
         game.Object(boot::Scenes::Game, "Enemies")->GetComponentsInChildren<engine::Transform>()) {
        EXPECT_NE(part->GetGameObject()->Name(), "HealthBar");
    }
    auto picture = Draw("won");
    const auto panel = OnScreen(game.Object(scene, "Panel"));
    EXPECT_EQ(picture->Fill(panel), (Rgb{41, 51, 71}));
    const auto level = OnScreen(game.Object(scene, "Panel/Level"));
    EXPECT_GT(picture->Lit(static_cast<int>(level.x), static_cast<int>(level.y),
                           static_cast<int>(level.x + level.width), static_cast<int>(level.y + level.height)),
              200);
    EXPECT_EQ(picture->Fill(OnScreen(game.Object(scene, "ContinueButton"))), (Rgb{77, 168, 92}));

    // Continue starts the next level, or the last one again after the last.
    Click(game, game.Object(scene, "ContinueButton"));
    ASSERT_TRUE(game.Until([&] { return !game.Loaded(scene); }, 300));
    // With three levels, winning level 1 leads to level 2. With a single level the smaller value
    // is 1, and the same level is played again.
    EXPECT_EQ(levels->CurrentLevel()->Value(), std::min(won + 1, levels->MaxLevel()));
}

TEST_F(GameScreenTest, TheShopPageShowsAGemCardAtTheStoresPrice) {
    AcceptedTerms();
    Game game(dir.Path());
    // Looked up anew at each call, because the container can be asked only once the game is
    // bootstrapped. In the wait below, Bootstrapped() comes first and keeps the lookup from
    // running too early.
    auto store = [&] { return game.Container()->Get<Kavo::InAppPurchases::InAppPurchaseManager>(); };
    ASSERT_TRUE(game.Until([&] { return game.Bootstrapped() && store()->IsInitialized()->Value(); }))
        << Log();
    ASSERT_NO_FATAL_FAILURE(PastTheFirstSkillChoice(game));
    Click(game, game.Object(boot::Scenes::TopBar, "ShopButton"));
    ASSERT_TRUE(game.Until([&] { return game.Loaded(boot::Scenes::ShopPage); })) << Log();
    game.Frames(10);
    const char* scene = boot::Scenes::ShopPage;
    auto card = game.Object(scene, "HardCurrencyOffer0");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->ActiveInHierarchy());
    const std::string price = game.Container()
                                  ->Get<Kavo::InAppPurchases::ConsumableInAppPurchase>(
                                      sys::Any(std::string("com.hollowpine.ringfort.gems.small")))
                                  ->GetLocalizedPrice();
    // The price is checked at both ends: the product must give this fixed text, and the card must
    // show what the product gives. A card with a price written into it would pass only one of them
    // once the store's price changed.
    EXPECT_EQ(price, "$0.99");
    EXPECT_EQ(TextOf(game, scene, "HardCurrencyOffer0/BuyButton/Caption"), price);
    EXPECT_EQ(TextOf(game, scene, "HardCurrencyOffer0/Amount"), "80 gems");

    auto picture = Draw("shop");
    EXPECT_FALSE(StaleDim(game));
    const auto buy = OnScreen(game.Object(scene, "HardCurrencyOffer0/BuyButton"));
    // The card's nearly opaque panel over the page.
    EXPECT_TRUE(Near(picture->Fill(OnScreen(card)), Bytes(Colors::Panel)));
    EXPECT_EQ(picture->Fill(buy), Bytes(Colors::Accept));
    EXPECT_GT(picture->Lit(static_cast<int>(buy.x), static_cast<int>(buy.y),
                           static_cast<int>(buy.x + buy.width), static_cast<int>(buy.y + buy.height)),
              100);
}

TEST_F(GameScreenTest, TheSettingsPopUpShowsItsThreeSwitches) {
    AcceptedTerms();
    Game game(dir.Path());
    ASSERT_TRUE(game.Until([&] { return game.Bootstrapped() && game.Loaded(boot::Scenes::TopBar); }))
        << Log();
    ASSERT_NO_FATAL_FAILURE(PastTheFirstSkillChoice(game));
    Click(game, game.Object(boot::Scenes::TopBar, "SettingsButton"));
    ASSERT_TRUE(game.Until([&] { return game.Loaded(boot::Scenes::SettingsPopUp); })) << Log();
    game.Frames(30);
    const char* scene = boot::Scenes::SettingsPopUp;
    // One picture serves all three switches, so nothing may be clicked until the loop is done.
    auto picture = Draw("settings");
    for (const char* name : {"Sound", "Music", "Haptics"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(TextOf(game, scene, std::string(name) + "/Caption"), name);
        auto toggle = game.Object(scene, std::string(name) + "/Toggle")->GetComponent<engine::Toggle>();
        ASSERT_NE(toggle, nullptr);
        // Nothing was stored for the switches in this new folder, so this also checks that they
        // start switched on.
        EXPECT_TRUE(toggle->IsOn());
        // The lit knob on its dark track, the caption beside it.
        const auto knob = OnScreen(game.Object(scene, std::string(name) + "/Toggle/On"));
        EXPECT_EQ(picture->At(knob.Center()), Bytes(Colors::Accept));
        const auto track = OnScreen(toggle->GetGameObject());
        EXPECT_EQ(picture->Fill(track), Bytes(Colors::BarBack));
        const auto caption = OnScreen(game.Object(scene, std::string(name) + "/Caption"));
        EXPECT_GT(picture->Lit(static_cast<int>(caption.x), static_cast<int>(caption.y),
                               static_cast<int>(caption.x + caption.width),
                               static_cast<int>(caption.y + caption.height)),
                  100);
    }
    // A click on the music switch turns it off: its knob goes, the track shows.
    Click(game, game.Object(scene, "Music/Toggle"));
    // The knob fades out instead of vanishing, so some frames must pass before the second picture.
    game.Frames(10);
    auto off = Draw("settings-music-off");
    EXPECT_FALSE(game.Object(scene, "Music/Toggle")->GetComponent<engine::Toggle>()->IsOn());
    // The knob's object keeps its place while it is invisible, so its rectangle still tells where
    // to look for the track.
    const auto knob = OnScreen(game.Object(scene, "Music/Toggle/On"));
    // The knob faded to nothing over the track: the track's colour within a blend's rounding.
    EXPECT_TRUE(Near(off->At(knob.Center()), Bytes(Colors::BarBack), 1));
    // The sound switch must keep its lit knob: a click on one switch leaves its neighbour alone.
    EXPECT_EQ(off->At(OnScreen(game.Object(scene, "Sound/Toggle/On")).Center()), Bytes(Colors::Accept));
}

// The income adverts beside the road: the boost with its empty time bar and, once the timed offer
// comes, the instant income with the coins it pays; each click shows its advert through the
// mediation stand-in and pays.
TEST_F(GameScreenTest, TheIncomeAdvertButtonsShowBesideTheRoadAndPayWhenWatched) {
    AcceptedTerms();
    auto sdk = sys::MakeRef<services::LocalMediationSdk>();
    // The current mediation is shared by the whole process. It is set before the Game is built so
    // that the game starts with it, and the test's own reference is kept to count the adverts
    // shown.
    services::AdMediation::SetCurrent(sdk);
    // Puts the mediation back however the test ends, also when an ASSERT returns early. As it is
    // declared before the Game, it is destroyed after it, so the game never runs on without its
    // mediation during its own teardown.
    struct Restore {
        ~Restore() { services::AdMediation::SetCurrent(nullptr); }
    } restore;
    Game game(dir.Path());
    // The designer's first delay (a minute or more) cut short, before the cycle starts.
    game.engine->Assets()
        .Load<Kavo::Ads::TimedAdPlacementManagerConfigReactiveAsset>("Ads/TimedAdPlacementManagerConfig")
        ->Value()
        ->InitialDelayRangeInSeconds = {8.0f, 8.0f};
    ASSERT_TRUE(game.Until([&] { return game.Bootstrapped() && game.Loaded(boot::Scenes::GameHud); }))
        << Log();
    ASSERT_NO_FATAL_FAILURE(PastTheFirstSkillChoice(game));
    const char* hud = boot::Scenes::GameHud;
    auto boost = game.Object(hud, "BoostIncomeButton");
    ASSERT_NE(boost, nullptr);
    EXPECT_TRUE(boost->ActiveInHierarchy());
    EXPECT_EQ(TextOf(game, hud, "BoostIncomeButton/Caption"), "Boost income");
    auto offer = game.Object(hud, "InstantIncome/InstantIncomeButton");
    ASSERT_NE(offer, nullptr);
    // The offer's object exists from the start and is only switched on when the offer comes, so it
    // could be looked up above, and its being active is what to wait for.
    ASSERT_TRUE(game.Until([&] { return offer->ActiveInHierarchy(); }, 60 * 20)) << "the timed offer comes";
    game.Frames(5);
    const std::string caption = TextOf(game, hud, "InstantIncome/InstantIncomeButton/Caption");
    // A search backwards from position 0 can match only at the very start, so this means "begins
    // with a plus".
    EXPECT_EQ(caption.rfind("+", 0), 0u) << caption;
    EXPECT_NE(caption.find("coins"), std::string::npos) << caption;

    auto picture = Draw("income-adverts");
    EXPECT_FALSE(StaleDim(game));
    const auto offerRect = OnScreen(offer);
    const auto boostRect = OnScreen(boost);
    EXPECT_GT(offerRect.width, 200.0f);
    EXPECT_EQ(picture->Fill(offerRect), Bytes(Colors::Accept));
    EXPECT_EQ(picture->Fill(boostRect), Bytes(Colors::Neutral));
    // The top 35 percent of each button is left out of the count. A button 100 pixels high at y =
    // 400 is counted from y = 435 down to 500.
    for (const auto& rect : {offerRect, boostRect}) {
        EXPECT_GT(picture->Lit(static_cast<int>(rect.x), static_cast<int>(rect.y + rect.height * 0.35f),
                               static_cast<int>(rect.x + rect.width), static_cast<int>(rect.y + rect.height)),
                  100);
    }
    // Clear of the road the enemies walk and are tapped on.
    const auto road = game.Object(boot::Scenes::Game, "Battlefield/Road")->GetTransform();
    // The road's scale is taken as its width, so half of it on either side of the middle gives the
    // edges: a road of scale 4 at x = 0 runs from -2 to 2 in the world. The edges are turned into
    // screen pixels to be compared with the buttons.
    const float roadLeft = OnScreen(road->Position() - engine::Vector3{road->LossyScale().x / 2.0f, 0, 0}).x;
    const float roadRight = OnScreen(road->Position() + engine::Vector3{road->LossyScale().x / 2.0f, 0, 0}).x;
    EXPECT_LT(boostRect.x + boostRect.width, roadLeft);
    EXPECT_GT(offerRect.x, roadRight);
    // The boost's time bar, empty.
    const auto bar = OnScreen(game.Object(hud, "BoostIncomeButton/TimeLeft"));
    EXPECT_EQ(picture->At(bar.Center()), Bytes(Colors::BarBack));

    const auto soft = game.Big("soft-currency");
    Click(game, offer);
    ASSERT_TRUE(game.Until([&] { return game.Loaded(boot::Scenes::RewardsPopUp); }, 600)) << Log();
    EXPECT_EQ(sdk->CountOf("ShowRewardedAd", "ringfort-rewarded-instantincome"), 1);
    // The coins are already there when the rewards pop-up opens; the click on its collect button
    // comes later and is not what pays them.
    EXPECT_EQ(game.Big("soft-currency"), soft + Kavo::BigNumbers::BigNumber(1000));
    EXPECT_FALSE(offer->ActiveInHierarchy()) << "a watched offer ends";
    // The pop-up gets time to finish showing before its button is clicked, and it must be gone
    // before the boost button under it can be reached.
    game.Frames(60);
    Click(game, game.Find(boot::Scenes::RewardsPopUp, "CollectButton")->GetGameObject());
    ASSERT_TRUE(game.Until([&] { return !game.Loaded(boot::Scenes::RewardsPopUp); }, 600)) << Log();
    game.Frames(30);

    Click(game, boost);
    auto buff = game.Container()->Get<Kavo::Ringfort::AdPlacements::IIncomeBuffAdPlacement>();
    // The boost is waited for in the model, as watching this advert is followed by no pop-up whose
    // scene could be awaited.
    ASSERT_TRUE(game.Until([&] { return buff->IsActive()->Value(); }, 600)) << Log();
    EXPECT_EQ(sdk->CountOf("ShowRewardedAd", "ringfort-rewarded-incomebuff"), 1);
    // Lets the slider take over the time left before the two are compared.
    game.Frames(2);
    // The part of the full time that is still left: 240 of 300 seconds gives 0.8. It keeps running
    // down, hence the small tolerance against the slider's value.
    const float filled =
        static_cast<float>(buff->ActiveTimeLeft().TotalSeconds() / buff->MaxActiveTime().TotalSeconds());
    EXPECT_NEAR(game.Object(hud, "BoostIncomeButton/TimeLeft")->GetComponent<engine::Slider>()->Value(),
                filled, 0.01f);
    auto boosted = Draw("income-boosted");
    // The bar's fill from its left edge up to the time left.
    EXPECT_EQ(boosted->At({bar.x + bar.width * filled * 0.5f, bar.Center().y}), Bytes(Colors::BarFill));
    // Halfway between the end of the fill and the end of the bar. With 0.8 left, the fill is
    // probed at 0.4 of the bar's width and the empty part at 0.9.
    EXPECT_EQ(boosted->At({bar.x + bar.width * (filled + 1.0f) * 0.5f, bar.Center().y}),
              Bytes(Colors::BarBack));
}

// Two hours away: the second start offers the coins of those two hours in the idle pop-up.
TEST_F(GameScreenTest, TheIdlePopUpShowsTheRewardForTheTimeAway) {
    AcceptedTerms();
    const auto start = sys::DateTimeOffset::Parse("2025-01-01T12:00:00Z");
    {
        // The inner block ends the first session before the second one opens the same folder, so
        // the second finds what the first stored. Both are given the same extra generator, without
        // which there would be no reward.
        Game first(dir.Path(), sys::MakeRef<WithACoinASecond>());
        // Both sessions run on set clocks, so the time away is two hours whatever the real time
        // is, and the test need not wait for it.
        first.engine->StartWallClockAt(start);
        ASSERT_TRUE(first.Until([&] { return first.Bootstrapped(); })) << Log();
        first.Frames(30);
        // A first start has no earlier session to count from, so it must not offer anything.
        EXPECT_FALSE(first.Loaded(boot::Scenes::IdlePopUp));
    }
    Game game(dir.Path(), sys::MakeRef<WithACoinASecond>());
    game.engine->StartWallClockAt(start.AddHours(2));
    // The offer waits behind the level's first skill choice.
    ASSERT_NO_FATAL_FAILURE(PastTheFirstSkillChoice(game));
    ASSERT_TRUE(game.Until([&] { return game.Loaded(boot::Scenes::IdlePopUp); }, 60 * 10)) << Log();
    game.Frames(60);
    const char* scene = boot::Scenes::IdlePopUp;
    const std::string reward = TextOf(game, scene, "Reward");
    // Only the sign and the first digit are fixed here. The sessions' own running time moves the
    // amount a little around 7200; the number itself is checked further down.
    EXPECT_EQ(reward.rfind("+7", 0), 0u) << reward;
    EXPECT_NE(reward.find("coin"), std::string::npos) << reward;
    EXPECT_EQ(reward.find('{'), std::string::npos) << reward;
    EXPECT_EQ(TextOf(game, scene, "Timer").find('{'), std::string::npos);

    auto picture = Draw("idle");
    const auto panel = OnScreen(game.Object(scene, "Panel"));
    // The nearly opaque panel over the dimmed battle.
    EXPECT_TRUE(Near(picture->Fill(panel), Bytes(Colors::Panel), 10));
    const auto label = OnScreen(game.Object(scene, "Reward"));
    EXPECT_GT(picture->Lit(static_cast<int>(label.x), static_cast<int>(label.y),
                           static_cast<int>(label.x + label.width), static_cast<int>(label.y + label.height)),
              300);
    // Two hours of the eight paid at most: a quarter of the time bar filled.
    const auto bar = OnScreen(game.Object(scene, "TimeBar"));
    const auto fill = OnScreen(game.Object(scene, "TimeBar/Fill"));
    // Measured from the drawn rectangles: 2 of 8 hours is 0.25, and one hundredth either way
    // allows for the seconds the sessions take and for rounding to pixels.
    EXPECT_NEAR(fill.width / bar.width, 0.25f, 0.01f);
    EXPECT_EQ(picture->At(fill.Center()), Bytes(Colors::BarFill));
    // Past the fill, the bar's dark back (tinted as the disabled slider it is).
    EXPECT_LT(picture->At({fill.x + fill.width + 20.0f, fill.Center().y}).Sum(), 150);
    EXPECT_EQ(TextOf(game, scene, "Timer"), "Away 2h 0m of 8h 0m");
    for (const char* button : {"ClaimButton", "DoubleButton"}) {
        EXPECT_GT(picture->Marked(OnScreen(game.Object(scene, std::string("Panel/") + button))), 100)
            << button;
    }

    // Claiming pays the reward into the coins and closes the pop-up.
    const BigNumber before = game.Big("soft-currency");
    const BigNumber offered =
        game.Container()->Get<Kavo::Ringfort::IdleIncome::IIdleIncomeController>()->LastIdleReward();
    // 2 hours times 3600 seconds at one coin each is 7200. The ten coins either way take up the
    // seconds that the two sessions themselves ran.
    EXPECT_GT(offered, BigNumber(7190));
    EXPECT_LT(offered, BigNumber(7210));
    Click(game, game.Object(scene, "Panel/ClaimButton"));
    // The coins fly from the reward to their counter, drawn above the pop-up.
    auto icons =
        game.Object(boot::Scenes::TopBar, "SoftCurrencyIcons")->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(icons, nullptr);
    // To be checked right after the click, while the icons are in the air. Waiting for the pop-up
    // to close first could find them already landed.
    ASSERT_GT(icons->ParticleCount(), 0);
    auto flying = Draw("idle-claimed");
    int shown = 0;
    for (const auto& particle : icons->Particles()) {
        // Under an overlay canvas the world is the screen.
        const auto at = icons->WorldPosition(particle);
        // The depth is dropped, as the picture needs only x and y. Each icon whose colour is found
        // at its own place adds one.
        shown += Near(flying->At(engine::Vector2{at.x, at.y}), Bytes(icons->StartColor()), 10) ? 1 : 0;
    }
    // One icon seen is enough: others may lie under each other or be too small at that moment to
    // cover their middle pixel.
    EXPECT_GE(shown, 1);
    ASSERT_TRUE(game.Until([&] { return !game.Loaded(scene); }, 300));
    // Compared with the exact reward taken from the controller, not the rounded text of the
    // pop-up, so a lost or doubled payment shows.
    EXPECT_EQ(game.Big("soft-currency"), before + offered);
    // Every icon reaches the counter.
    EXPECT_TRUE(game.Until([&] { return icons->ParticleCount() == 0; }, 300));
}

namespace {

// Opens and closes the rate-the-app pop-up through the engine's scenes, as an install's loader would.
class RateAppSceneLoader final : public Kavo::SceneManagement::ISceneLoader {
public:
    // The name passed in is ignored, as this loader serves a single scene. It is loaded additively
    // so that the game's other scenes stay open under it, and nobody awaits the load: the test
    // watches for the scene instead.
    void Load(const std::string&) override {
        engine::SceneManager::LoadSceneAsync(boot::Scenes::RateAppPopUp, engine::LoadSceneMode::Additive)
            .Forget();
    }
    void Unload() override { engine::SceneManager::UnloadSceneAsync(boot::Scenes::RateAppPopUp).Forget(); }
    // There is no scene handle to give; whoever asks for one gets null.
    sys::Ref<Kavo::SceneManagement::IScene> Scene() const override { return nullptr; }
};

// Checks one button in the scene graph and in a picture already taken, so the picture must show
// the scene in its present state. Each call looks at one button; the trace puts its name into the
// failure message.
void ExpectButton(const Picture& picture, Game& game, const char* scene, const char* name,
                  const std::string& caption, const engine::Color& colour) {
    SCOPED_TRACE(name);
    auto button = game.Find(scene, name);
    // Ends only this helper, so the remaining buttons of the page are still checked when one is
    // absent.
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_EQ(TextOf(game, scene, std::string(name) + "/Caption"), caption);
    const auto rect = OnScreen(button->GetGameObject());
    EXPECT_GT(rect.width, 300.0f);
    EXPECT_EQ(picture.Fill(rect), Bytes(colour));
    // The outer fifth on each side is left out: of a button 400 pixels wide, the middle 240 are
    // counted.
    EXPECT_GT(picture.Lit(static_cast<int>(rect.x + rect.width * 0.2f), static_cast<int>(rect.y),
                          static_cast<int>(rect.x + rect.width * 0.8f),
                          static_cast<int>(rect.y + rect.height)),
              100);
}

} // namespace

TEST_F(GameScreenTest, TheSignInPageOffersAnAccountAndNoAccountAndItsButtonEndsTheAutomaticWait) {
    AcceptedTerms();
    Game game(dir.Path());
    // The service is swapped in only after the bootstrap, so that the game's own set-up does not
    // put another one in its place afterwards.
    ASSERT_TRUE(game.Until([&] { return game.Bootstrapped(); })) << Log();
    auto auth = sys::MakeRef<services::LocalCloudAuth>();
    services::CloudBackend::SetAuth(auth);
    auto playGames = sys::MakeRef<services::LocalPlayGamesClient>();
    // With this answer the automatic sign-in at the start does not go through, so the page opens
    // and waits for the player.
    playGames->SetStatus(services::PlayGamesStatus::Canceled);
    // The settings are kept in memory, apart from the game's own file, so no earlier sign-in can
    // be remembered there.
    auto prefs = sys::MakeRef<Kavo::PlayerPrefs::PlayerPrefsController>(
        sys::MakeRef<Kavo::PlayerPrefs::MemoryKeyValueStore>());
    auto service = sys::MakeRef<Kavo::SignIn::AndroidSignInService>("", prefs, playGames);
    // The screens reach the service through this shared asset. It is filled before Initialize, so
    // that whatever the service reports from its first step on can already be seen through it.
    game.engine->Assets()
        .Load<Kavo::SignIn::SignInServiceReactiveAsset>(boot::SignInServiceAssetPath)
        ->SetValue(service);
    service->Initialize();
    ASSERT_TRUE(game.Until([&] { return game.Loaded(boot::Scenes::SignIn); })) << Log();
    game.Frames(10);

    const char* scene = boot::Scenes::SignIn;
    auto picture = Draw("sign-in");
    ExpectButton(*picture, game, scene, "SignInWithAccountButton", "Sign in", Colors::Accept);
    ExpectButton(*picture, game, scene, "PlayWithoutAccountButton", "Play without account", Colors::Neutral);
    const auto panel = OnScreen(game.Object(scene, "Panel"));
    EXPECT_GT(picture->Count(panel, Bytes(Colors::Panel), 8.0f),
              static_cast<int>(panel.width * panel.height / 3));

    // The account button during the automatic sign-in's wait on the page completes that sign-in.
    EXPECT_FALSE(service->IsSignedIn()->Value());
    // The client's answer changes before the click, so the account button is what brings the
    // sign-in to its end.
    playGames->SetStatus(services::PlayGamesStatus::Success);
    Click(game, game.Object(scene, "SignInWithAccountButton"));
    ASSERT_TRUE(game.Until([&] { return service->IsSignedIn()->Value(); }, 30)) << Log();
    EXPECT_FALSE(service->IsSignedInAnonymous()->Value());
    // This message belongs to the sign-in already under way. It shows that the button finished
    // that one, as being signed in alone would not tell.
    EXPECT_TRUE(log->Contains(sys::LogLevel::Info, "TrySignIn: auth process finished Success"));
    // Playing without an account from there leaves the player anonymous.
    Click(game, game.Object(scene, "PlayWithoutAccountButton"));
    game.Frames(3);
    EXPECT_TRUE(service->IsSignedInAnonymous()->Value());
    // The service is disposed of before the shared auth is taken away, so it is not left working
    // without one. The auth belongs to the whole process and is cleared for the tests that follow.
    service->Dispose();
    services::CloudBackend::SetAuth(nullptr);
}

TEST_F(GameScreenTest, TheRateAppPopUpShowsRateLaterAndDontShowAgain) {
    AcceptedTerms();
    Game game(dir.Path());
    ASSERT_TRUE(game.Until([&] { return game.Bootstrapped() && game.Loaded(boot::Scenes::TopBar); }))
        << Log();
    ASSERT_NO_FATAL_FAILURE(PastTheFirstSkillChoice(game));
    // New settings kept in memory: no earlier "later" or "don't ask again" is stored, so the
    // controller is free to ask.
    auto prefs = sys::MakeRef<Kavo::PlayerPrefs::PlayerPrefsController>(
        sys::MakeRef<Kavo::PlayerPrefs::MemoryKeyValueStore>());
    auto controller = sys::MakeRef<Kavo::RateApp::RateAppPopUpController>(
        prefs, sys::MakeRef<Kavo::RateApp::AndroidNativeRateAppPopUpDialogProvider>(),
        sys::MakeRef<RateAppSceneLoader>(), sys::MakeRef<Kavo::TimeProviders::TimeProvider>(0.0f),
        sys::TimeSpan::FromDays(3));
    game.engine->Assets()
        .Load<Kavo::RateApp::RateAppPopUpControllerReactiveAsset>(boot::RateAppControllerAssetPath)
        ->SetValue(controller);
    // The starting point for the last line of the test: the prompt is allowed now, so the refusal
    // at the end comes from the click on Later.
    ASSERT_TRUE(controller->CanShowPopUp());
    // Goes through the loader above, which only starts the loading; the scene is there some frames
    // later.
    controller->ShowPopUp();
    ASSERT_TRUE(game.Until([&] { return game.Loaded(boot::Scenes::RateAppPopUp); })) << Log();
    game.Frames(10);

    const char* scene = boot::Scenes::RateAppPopUp;
    auto picture = Draw("rate-app");
    ExpectButton(*picture, game, scene, "RateButton", "Rate", Colors::Accept);
    ExpectButton(*picture, game, scene, "LaterButton", "Later", Colors::Neutral);
    ExpectButton(*picture, game, scene, "DontShowAgainButton", "Don't ask again", Colors::Danger);
    EXPECT_EQ(TextOf(game, scene, "Panel/Title"), "Enjoying Ringfort?");

    // Later closes it and postpones the prompt.
    Click(game, game.Object(scene, "LaterButton"));
    ASSERT_TRUE(game.Until([&] { return !game.Loaded(boot::Scenes::RateAppPopUp); }, 30)) << Log();
    // The controller keeps its own idea of whether the pop-up is open, and it has to agree with
    // the scene that has just gone.
    EXPECT_FALSE(controller->IsPopUpLoaded());
    // Almost no time has passed since the click, against the three days given to the controller,
    // so it must not ask again yet.
    EXPECT_FALSE(controller->CanShowPopUp());
}
