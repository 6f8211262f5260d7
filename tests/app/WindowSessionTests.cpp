// The game played in its real window (under Xvfb in CI): every click is an SDL mouse event pushed
// into the window's event queue, so it reaches the game through the window's own input path. A
// screenshot at each stop is checked from the scene graph and from its pixels. Set
// RINGFORT_TEST_SCREENSHOTS to a folder to keep the pictures.
#include "Autoplay/AutoplayBot.h"
#include "Bootstrapping/SceneKit.h"
#include "Domain/Enemies/IEnemy.h"
#include "Domain/Level/ILevelController.h"
#include "Domain/Level/ILevelWaveController.h"
#include "InAppPurchases/InAppPurchaseManager.h"
#include "InProcessGame.h"
#include "ScreenChecks.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/SdlWindowRenderer.h"
#include "engine/ui/Toggle.h"
#include "support/TestSupport.h"

#include <SDL.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using namespace apptests;
namespace Colors = boot::Kit::Colors;

class WindowSession {
public:
    WindowSession(Game& game, engine::SdlWindowRenderer& window, const std::string& folder)
        : game_(game), window_(window), folder_(folder) {}

    // One frame as the executable runs it: the window's events, the engine's step, the drawing.
    // `drawEvery` > 1 draws only every so many frames, to keep long stretches of play quick.
    void Frame() {
        ASSERT_TRUE(window_.PumpEvents(*game_.engine));
        game_.engine->Step(1.0 / 60.0);
        if (++frames_ % drawEvery == 0) {
            window_.Render();
        }
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    bool Until(const std::function<bool()>& done, int maxFrames = 1200) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Frame();
        }
        return done();
    }

    // A press and release of the left button at a screen point (pixels from the bottom-left), in
    // the window's own coordinates: the renderer maps them back to the screen, as for a player.
    void Click(engine::Vector2 point) {
        const int height = game_.engine->App().ScreenHeight();
        int x = 0, y = 0;
        SDL_RenderLogicalToWindow(window_.Renderer(), point.x, static_cast<float>(height) - point.y, &x, &y);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.windowID = SDL_GetWindowID(window_.Window());
            e.button.which = 0;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        }
        ++clicks;
    }
    void Click(const sys::Ref<engine::GameObject>& object) {
        ASSERT_NE(object, nullptr);
        Click(OnScreen(object).Center());
        Frames(2);
    }

    std::unique_ptr<Picture> Shot(const std::string& name) {
        window_.Render();
        const std::string path = folder_ + "/" + name + ".png";
        EXPECT_TRUE(window_.SaveScreenshot(path));
        return ReadScreenshot(path, name);
    }

    int drawEvery = 1;
    int clicks = 0;

private:
    Game& game_;
    engine::SdlWindowRenderer& window_;
    std::string folder_;
    int frames_ = 0;
};

// The window's pointer may rest over a button, which then shows its slightly darker highlight.
constexpr int HoverTolerance = 12;

int LitIn(const Picture& picture, const engine::Rect& r) {
    return picture.Lit(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.x + r.width),
                       static_cast<int>(r.y + r.height));
}

// A skill choice that takes input (past its show-up).
bool ChoiceTakesInput(const Game& game) {
    auto blocker = game.Object(boot::Scenes::SkillChoicePopUp, "RaycastBlocker");
    return blocker && !blocker->ActiveInHierarchy() && !game.Loaded(boot::LoadingSceneName);
}

// A hit's burst of the battle with particles alive now (a bullet's or a fireball's).
sys::Ref<engine::ParticleSystem> LiveHit(const Game& game) {
    auto scene = game.engine->Scenes().GetSceneByName(boot::Scenes::Game);
    if (!scene) {
        return nullptr;
    }
    for (const auto& root : scene->GetRootGameObjects()) {
        for (const auto& system : root->GetComponentsInChildren<engine::ParticleSystem>()) {
            const std::string& name = system->GetGameObject()->Name();
            const bool hit = name == "GunnerHit" || name == "SmallExplosion" || name == "BigExplosion";
            if (hit && system->ParticleCount() > 0) {
                return system;
            }
        }
    }
    return nullptr;
}

} // namespace

TEST(WindowSessionTest, APlayerSessionThroughTheWindowsOwnInput) {
    testsupport::TempDir dir;
    testsupport::LogCapture log;
    Game game(dir.Path());
    std::string why;
    auto window = engine::SdlWindowRenderer::TryCreate(*game.engine, "Ringfort", &why);
    if (!window) {
        GTEST_SKIP() << "No display to open a window (" << why << "); run under xvfb-run to test the window.";
    }
    WindowSession session(game, *window, dir.Path());
    auto logText = [&] {
        std::string text;
        for (const auto& entry : log->Entries()) {
            text += entry.message + "\n";
        }
        return text;
    };

    // The terms, accepted with a click.
    ASSERT_TRUE(session.Until([&] { return game.Loaded(boot::Scenes::AcceptTerms); })) << logText();
    session.Frames(10);
    {
        auto picture = session.Shot("window-terms");
        const auto accept = OnScreen(game.Object(boot::Scenes::AcceptTerms, "AcceptButton"));
        EXPECT_TRUE(Near(picture->Fill(accept), Bytes(Colors::Accept), HoverTolerance));
        EXPECT_GT(LitIn(*picture, accept), 200);
        EXPECT_EQ(TextOf(game, boot::Scenes::AcceptTerms, "AcceptButton/Caption"), "Accept");
    }
    session.Click(game.Object(boot::Scenes::AcceptTerms, "AcceptButton"));
    ASSERT_TRUE(session.Until([&] { return !game.Loaded(boot::Scenes::AcceptTerms); }, 120)) << logText();

    // The first skill choice: three named entries; the first one picked.
    const char* choice = boot::Scenes::SkillChoicePopUp;
    ASSERT_TRUE(session.Until([&] { return game.Loaded(choice) && ChoiceTakesInput(game); }, 60 * 60))
        << logText();
    session.Frames(10);
    {
        auto picture = session.Shot("window-skill-choice");
        for (const char* entry : {"Entry0", "Entry1", "Entry2"}) {
            SCOPED_TRACE(entry);
            const std::string name = TextOf(game, choice, std::string(entry) + "/Name");
            EXPECT_FALSE(name.empty());
            EXPECT_TRUE(Near(picture->Fill(OnScreen(game.Object(choice, entry))), (Rgb{51, 84, 128}),
                             HoverTolerance));
            EXPECT_GT(LitIn(*picture, OnScreen(game.Object(choice, std::string(entry) + "/Name"))), 150);
        }
    }
    session.Click(game.Object(choice, "Entry0"));
    ASSERT_TRUE(session.Until([&] { return !game.Loaded(choice); }, 300)) << logText();

    // The battle, an enemy grown to its size on the field, then taps on it take its health down.
    auto waves = game.Container()->Get<Kavo::Ringfort::Level::ILevelWaveController>();
    ASSERT_TRUE(session.Until(
        [&] {
            for (const auto& enemy : Bodies(game, "Enemies")) {
                if (enemy->GetTransform()->LossyScale().x > 0.85f &&
                    Inside(Battlefield(game), OnScreen(enemy->GetTransform()->Position()))) {
                    return true;
                }
            }
            return false;
        },
        60 * 60))
        << logText();
    {
        auto picture = session.Shot("window-battle");
        EXPECT_EQ(TextOf(game, boot::Scenes::GameHud, "WaveProgress"),
                  "Wave 1/" + std::to_string(waves->MaxWave()));
        EXPECT_GT(LitIn(*picture, OnScreen(game.Object(boot::Scenes::GameHud, "WaveProgress"))), 150);
        int enemiesSeen = 0;
        for (const auto& enemy : Bodies(game, "Enemies")) {
            const auto at = OnScreen(enemy->GetTransform()->Position());
            if (enemy->GetTransform()->LossyScale().x > 0.85f && Inside(Battlefield(game), at)) {
                EXPECT_EQ(picture->At(at), Bytes(enemy->GetColor()));
                ++enemiesSeen;
            }
        }
        EXPECT_GE(enemiesSeen, 1);
    }
    sys::Ref<Kavo::Ringfort::Enemies::IEnemy> target;
    for (const auto& enemy : waves->ActiveEnemies()->Items()) {
        if (!enemy->Health()->IsDead()->Value()) {
            target = enemy;
        }
    }
    ASSERT_NE(target, nullptr);
    const float before = target->Health()->CurrentHealth()->Value();
    for (int i = 0; i < 2 && !target->Health()->IsDead()->Value(); ++i) {
        const auto at = target->Position()->Value();
        session.Click(OnScreen({at.x, at.y, 0.0f}));
        session.Frames(2);
    }
    EXPECT_LT(target->Health()->CurrentHealth()->Value(), before);

    // The bot plays on, clicking through the window too, until the level's result.
    Kavo::Ringfort::Autoplay::AutoplaySettings settings;
    settings.seed = 3;
    settings.output = [](const std::string&) {};
    settings.click = [&](engine::Vector2 point) { session.Click(point); };
    auto bot = std::make_unique<Kavo::Ringfort::Autoplay::AutoplayBot>(
        *game.engine, Kavo::Ringfort::Autoplay::AutoplayModels::FromRunner(game.runner), settings);
    bot->Start();
    // A hit's burst drawn over the battle in its colour.
    session.drawEvery = 10;
    sys::Ref<engine::ParticleSystem> burst;
    ASSERT_TRUE(session.Until([&] { return (burst = LiveHit(game)) != nullptr; }, 60 * 60)) << logText();
    {
        auto picture = session.Shot("window-hit");
        const auto colour = Bytes(burst->StartColor());
        int shown = 0;
        for (const auto& particle : burst->Particles()) {
            shown += Near(picture->At(OnScreen(burst->WorldPosition(particle))), colour, 10) ? 1 : 0;
        }
        EXPECT_GE(shown, 1) << burst->GetGameObject()->Name();
    }
    const int clicksBefore = session.clicks;
    auto result = [&] {
        return game.Loaded(boot::Scenes::GameWonPopUp) || game.Loaded(boot::Scenes::GameLostPopUp);
    };
    ASSERT_TRUE(session.Until(result, 60 * 400)) << logText();
    bot->Stop();
    session.drawEvery = 1;
    EXPECT_GT(session.clicks, clicksBefore);
    session.Frames(30);
    const char* popUp =
        game.Loaded(boot::Scenes::GameWonPopUp) ? boot::Scenes::GameWonPopUp : boot::Scenes::GameLostPopUp;
    {
        auto picture = session.Shot("window-result");
        EXPECT_EQ(TextOf(game, popUp, "Panel/Level"), "Level 1");
        EXPECT_GT(LitIn(*picture, OnScreen(game.Object(popUp, "Panel/Level"))), 200);
        EXPECT_TRUE(Near(picture->Fill(OnScreen(game.Object(popUp, "ContinueButton"))), (Rgb{77, 168, 92}),
                         HoverTolerance));
    }
    session.Click(game.Object(popUp, "ContinueButton"));
    ASSERT_TRUE(session.Until([&] { return !game.Loaded(popUp); }, 300)) << logText();

    // The next level opens on a skill choice, whose dim covers the top bar: picked first.
    ASSERT_TRUE(session.Until([&] { return game.Loaded(choice) && ChoiceTakesInput(game); }, 60 * 60))
        << logText();
    session.Frames(10);
    session.Click(game.Object(choice, "Entry0"));
    ASSERT_TRUE(session.Until([&] { return !game.Loaded(choice); }, 300)) << logText();

    // The shop, and a gem pack bought through the store stand-in.
    auto store = game.Container()->Get<Kavo::InAppPurchases::InAppPurchaseManager>();
    ASSERT_TRUE(store->IsInitialized()->Value());
    session.Click(game.Object(boot::Scenes::TopBar, "ShopButton"));
    const char* shop = boot::Scenes::ShopPage;
    ASSERT_TRUE(session.Until([&] { return game.Loaded(shop); })) << logText();
    session.Frames(10);
    {
        auto picture = session.Shot("window-shop");
        EXPECT_EQ(TextOf(game, shop, "HardCurrencyOffer0/BuyButton/Caption"), "$0.99");
        EXPECT_GT(LitIn(*picture, OnScreen(game.Object(shop, "HardCurrencyOffer0/BuyButton"))), 100);
    }
    const std::int32_t gems = game.Int("hard-currency");
    session.Click(game.Object(shop, "HardCurrencyOffer0/BuyButton"));
    ASSERT_TRUE(session.Until([&] { return game.Int("hard-currency") == gems + 80; }, 600)) << logText();
    // The gems fly to their counter, drawn above the page.
    auto icons =
        game.Object(boot::Scenes::TopBar, "HardCurrencyIcons")->GetComponent<engine::ParticleSystem>();
    ASSERT_TRUE(session.Until([&] { return icons->ParticleCount() > 0; }, 60)) << logText();
    session.Frames(5);
    {
        auto picture = session.Shot("window-bought");
        int shown = 0;
        for (const auto& particle : icons->Particles()) {
            // Under an overlay canvas the world is the screen.
            const auto at = icons->WorldPosition(particle);
            shown += Near(picture->At(engine::Vector2{at.x, at.y}), Bytes(icons->StartColor()), 10) ? 1 : 0;
        }
        EXPECT_GE(shown, 1);
        EXPECT_EQ(TextOf(game, boot::Scenes::TopBar, "HardCurrency"), std::to_string(gems + 80) + " gems");
    }
    // Every text of a steady frame was rasterised before.
    window->Render();
    const auto rasterised = window->Painter().RasterisedTextCount();
    window->Render();
    EXPECT_EQ(window->Painter().RasterisedTextCount(), rasterised);
}
