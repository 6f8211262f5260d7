// The game's screens as a player meets them, headless: each one found in the scene graph, then
// drawn and checked at the pixels where its parts are laid out. Set RINGFORT_TEST_SCREENSHOTS to a
// folder to keep the pictures.
#include "Autoplay/AutoplayBot.h"
#include "Bootstrapping/SceneKit.h"
#include "InProcessGame.h"
#include "engine/math/Rect.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using apptests::Game;
using testsupport::Rgb;
namespace boot = Kavo::Ringfort::Bootstrapping;
namespace Colors = boot::Kit::Colors;

Rgb Bytes(const engine::Color& c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b)};
}

bool Near(const Rgb& a, const Rgb& b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Where a UI object is drawn, in pixels from the bottom-left corner of the screen.
engine::Rect OnScreen(const sys::Ref<engine::GameObject>& object) {
    auto rect = std::dynamic_pointer_cast<engine::RectTransform>(object->GetTransform());
    auto canvas = object->GetComponentInParent<engine::Canvas>();
    engine::Canvas::ForceUpdateCanvases();
    return engine::RectTransformUtility::ScreenRect(*rect, canvas ? canvas->ScreenCamera().get() : nullptr);
}

[[maybe_unused]] engine::Vector2 OnScreen(const engine::Vector3& world) {
    const auto point = engine::Camera::Main()->WorldToScreenPoint(world);
    return {point.x, point.y};
}

struct Picture : testsupport::Screenshot {
    using Screenshot::At;
    using Screenshot::Screenshot;

    Rgb At(engine::Vector2 point) const {
        return Screenshot::At(static_cast<int>(point.x), static_cast<int>(point.y));
    }
    // The pixels of `rect` (shrunk by `inset` on each side) of colour `colour`.
    int Count(const engine::Rect& rect, const Rgb& colour, float inset = 0.0f) const {
        int count = 0;
        for (int y = static_cast<int>(rect.y + inset); y < static_cast<int>(rect.y + rect.height - inset);
             ++y) {
            for (int x = static_cast<int>(rect.x + inset); x < static_cast<int>(rect.x + rect.width - inset);
                 ++x) {
                count += Near(Screenshot::At(x, y), colour) ? 1 : 0;
            }
        }
        return count;
    }
    // A thin band along the inside of the left edge of `rect`: its fill, clear of any caption.
    Rgb Fill(const engine::Rect& rect) const {
        return Screenshot::At(static_cast<int>(rect.x + 4.0f), static_cast<int>(rect.y + rect.height / 2.0f));
    }
};

struct GameScreenTest : ::testing::Test {
    testsupport::TempDir dir;
    testsupport::LogCapture log;
    engine::NullRenderer renderer;

    std::string Log() const {
        std::string text;
        for (const auto& entry : log->Entries()) {
            text += entry.message + "\n";
        }
        return text;
    }

    std::unique_ptr<Picture> Draw(const std::string& name) {
        engine::Canvas::ForceUpdateCanvases();
        std::string path = dir.File(name + ".png");
        EXPECT_TRUE(renderer.SaveScreenshot(path));
        if (const char* keep = std::getenv("RINGFORT_TEST_SCREENSHOTS"); keep && *keep) {
            std::filesystem::create_directories(keep);
            std::filesystem::copy_file(path, std::string(keep) + "/" + name + ".png",
                                       std::filesystem::copy_options::overwrite_existing);
        }
        auto picture = std::make_unique<Picture>(path);
        EXPECT_TRUE(picture->Loaded());
        EXPECT_EQ(picture->Width(), 1080);
        EXPECT_EQ(picture->Height(), 1920);
        return picture;
    }

    void AcceptedTerms() {
        std::ofstream(dir.File("PlayerPrefs.json")) << R"({"ints": {"TERMS_OF_SERVICE_ACCEPTED": 1}})";
    }
};

// A text of the scene by its object's name.
std::string TextOf(const Game& game, const std::string& scene, const std::string& name) {
    auto object = game.Object(scene, name);
    auto text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetParsedText() : "<no text " + name + ">";
}

} // namespace

TEST_F(GameScreenTest, TheTermsPopUpWithItsAcceptButton) {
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
    EXPECT_GT(picture->Count(panel, Bytes(Colors::Panel), 8.0f),
              static_cast<int>(panel.width * panel.height / 3));
    EXPECT_NE(picture->At(10, 10), Bytes(Colors::Panel));
}
