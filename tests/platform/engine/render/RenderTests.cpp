#include "engine/Engine.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlWindowRenderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "support/TestSupport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

using namespace engine;

namespace {

// A small scene: a black camera view with a green world sprite, a red UI image and white text.
class RenderTest : public ::testing::Test {
protected:
    testsupport::LogCapture log;
    testsupport::TempDir dir;
    Engine engine{EngineOptions{true, dir.Path(), dir.Path() + "/assets", nullptr, "1.0"}};

    RenderTest() {
        engine.App().SetScreenSize(200, 100);
        auto cam = GameObject::Create("Camera");
        cam->GetTransform()->SetPosition({0, 0, -10});
        auto camera = cam->AddComponent<Camera>();
        camera->SetOrthographicSize(5);
        camera->SetBackgroundColor(Color::black());
        // 1 x 1 unit at the world origin: 10 x 10 pixels at the screen's centre.
        auto sprite = GameObject::Create("Enemy")->AddComponent<SpriteRenderer>();
        auto shape = Sprite::Create("enemy", "", Rect{0, 0, 100, 100});
        shape->SetPlaceholderColor(Color::green());
        sprite->SetSprite(shape);

        auto canvasObject = CreateUIObject("Canvas");
        canvasObject->AddComponent<Canvas>();
        auto panel = CreateUIObject("Panel", canvasObject->GetTransform());
        auto rt = std::dynamic_pointer_cast<RectTransform>(panel->GetTransform());
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition({10, 10});
        rt->SetSizeDelta({30, 20}); // x 10..40, y 10..30 from the bottom
        panel->AddComponent<Image>()->SetColor(Color::red());

        auto label = CreateUIObject("Label", canvasObject->GetTransform());
        auto lrt = std::dynamic_pointer_cast<RectTransform>(label->GetTransform());
        lrt->SetAnchors({1, 1}, {1, 1});
        lrt->SetPivot({1, 1});
        lrt->SetAnchoredPosition({-5, -5});
        lrt->SetSizeDelta({80, 30}); // x 115..195, y 65..95
        auto text = label->AddComponent<Text>();
        text->SetFontSize(20);
        text->SetText("Hi <color=#FFFFFF>there</color>");
    }
};

struct Rgba {
    int r, g, b, a;
};

Rgba PixelAt(SDL_Surface* s, int x, int yFromBottom) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    int y = rgba->h - 1 - yFromBottom;
    auto* p = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    Rgba out{p[0], p[1], p[2], p[3]};
    SDL_FreeSurface(rgba);
    return out;
}

int LitPixels(SDL_Surface* s, int x0, int y0, int x1, int y1) {
    int lit = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Rgba p = PixelAt(s, x, y);
            lit += (p.r + p.g + p.b) > 200 ? 1 : 0;
        }
    }
    return lit;
}

void CheckScene(SDL_Surface* s) {
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->w, 200);
    ASSERT_EQ(s->h, 100);
    Rgba red = PixelAt(s, 25, 20);
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.g, 40);
    Rgba green = PixelAt(s, 100, 50);
    EXPECT_GT(green.g, 200);
    EXPECT_LT(green.r, 40);
    Rgba background = PixelAt(s, 60, 50);
    EXPECT_LT(background.r + background.g + background.b, 30);
    // Text drew something inside its rectangle and nothing far outside it.
    EXPECT_GT(LitPixels(s, 115, 65, 195, 95), 20);
    EXPECT_EQ(LitPixels(s, 50, 60, 90, 95), 0);
}

} // namespace

TEST_F(RenderTest, HeadlessScreenshotShowsTheScene) {
    NullRenderer renderer;
    std::string path = dir.Path() + "/shot.png";
    renderer.RequestScreenshot(path);
    renderer.Render();
    SDL_Surface* shot = IMG_Load(path.c_str());
    CheckScene(shot);
    SDL_FreeSurface(shot);
    // Without a request nothing is written.
    std::string second = dir.Path() + "/second.png";
    renderer.Render();
    EXPECT_EQ(IMG_Load(second.c_str()), nullptr);
}

TEST_F(RenderTest, HeadlessFramesLayOutCanvasesAsAWindowDoes) {
    auto canvas = CreateUIObject("Row canvas");
    canvas->AddComponent<Canvas>();
    auto row = canvas->AddComponent<HorizontalLayoutGroup>();
    row->SetChildControlWidth(true);
    row->SetChildForceExpandWidth(false);
    auto cell = CreateUIObject("Cell", canvas->GetTransform());
    cell->AddComponent<LayoutElement>()->SetPreferredWidth(42);
    auto cellRect = std::dynamic_pointer_cast<RectTransform>(cell->GetTransform());
    ASSERT_NE(cellRect->Width(), 42.0f);
    NullRenderer renderer;
    renderer.Render();
    EXPECT_FLOAT_EQ(cellRect->Width(), 42.0f);
}

TEST_F(RenderTest, WindowDrawsTheSameScene) {
    std::string why;
    auto window = SdlWindowRenderer::TryCreate(engine, "render test", &why);
    if (!window) {
        GTEST_SKIP() << "No display to open a window (" << why << "); run under xvfb-run to test the window.";
    }
    EXPECT_TRUE(window->PumpEvents(engine));
    window->Render();
    std::string path = dir.Path() + "/window.png";
    ASSERT_TRUE(window->SaveScreenshot(path));
    SDL_Surface* shot = IMG_Load(path.c_str());
    CheckScene(shot);
    SDL_FreeSurface(shot);
}
