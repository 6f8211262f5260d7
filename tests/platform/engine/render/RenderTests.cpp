/*
 * Renders one small, known scene and reads pixels back to check what was drawn, headless through
 * NullRenderer and, where a display can be opened, through SdlWindowRenderer. The fixture builds
 * the scene on a 200 by 100 screen, and tests add canvases, texts or particles of their own before
 * rendering to a surface or a PNG file. PixelAt and LitPixels then sample the picture with y
 * counted from the bottom, as the layout counts it. The fixture's objects stay in the frames both
 * renderers draw, so sampled regions are chosen around them. The text cache tests read the
 * painter's counters, which run on from frame to frame.
 */
#include "engine/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/SdlWindowRenderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "support/TestSupport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A small scene: a black camera view with a green world sprite, a red UI image and white text.
class RenderTest : public ::testing::Test {
protected:
    // The order of these members matters: the engine's options use dir, so dir has to be
    // constructed first, and since members are destroyed in reverse, the engine goes before its
    // directory and the log capture.
    testsupport::LogCapture log;
    testsupport::TempDir dir;
    Engine engine{EngineOptions{
        .persistentDataPath = dir.Path(), .assetsRoot = dir.Path() + "/assets", .version = "1.0"}};

    RenderTest() {
        // Together with the orthographic size of 5 this fixes the scale: the view is 10 units high
        // on 100 pixels, so a unit is 10 pixels and world x lands on pixel 100 + 10 * x. World -5,
        // for example, is pixel 50. Changing either number moves the expected places of world
        // objects.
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
        // With both anchors in the lower-left corner the size delta is the plain size, and with
        // the pivot there too the anchored position is the rectangle's own lower-left corner.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition({10, 10});
        rt->SetSizeDelta({30, 20}); // x 10..40, y 10..30 from the bottom
        panel->AddComponent<Image>()->SetColor(Color::red());

        auto label = CreateUIObject("Label", canvasObject->GetTransform());
        auto lrt = std::dynamic_pointer_cast<RectTransform>(label->GetTransform());
        // Anchored and pivoted at the upper-right corner, so offsets count inwards: the right edge
        // is 200 - 5 = 195 and the left 195 - 80 = 115, the top 100 - 5 = 95 and the bottom 95 -
        // 30 = 65.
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

// Surface rows run from the top, so y is turned over: on a surface 100 high, yFromBottom 20 is row
// 79. The caller passes a surface that is not null and keeps x and y inside it.
Rgba PixelAt(SDL_Surface* s, int x, int yFromBottom) {
    // RGBA32 puts the bytes in the order r, g, b, a on any machine, whatever format the surface
    // came in. The converted copy belongs to this function, which frees it once the values are
    // taken out.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    int y = rgba->h - 1 - yFromBottom;
    // The pitch is the length of a row in bytes and may include padding, so rows are stepped by it
    // and not by the width.
    auto* p = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    Rgba out{p[0], p[1], p[2], p[3]};
    SDL_FreeSurface(rgba);
    return out;
}

// Both ranges are half-open, so a region can end exactly where a neighbour begins, and an empty
// one gives 0. Each pixel costs a conversion of the whole surface in PixelAt, a reason to keep
// regions small.
int LitPixels(SDL_Surface* s, int x0, int y0, int x1, int y1) {
    int lit = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Rgba p = PixelAt(s, x, y);
            // The channels are summed, so pure red, green or blue (255) counts as lit just as
            // white does. A faint glyph edge of 60 in each channel (180) does not.
            lit += (p.r + p.g + p.b) > 200 ? 1 : 0;
        }
    }
    return lit;
}

// A failed ASSERT returns from this function only and the calling test goes on; its
// SDL_FreeSurface accepts a null surface.
void CheckScene(SDL_Surface* s) {
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->w, 200);
    ASSERT_EQ(s->h, 100);
    // The three samples are the middle of the panel, the middle of the sprite (x 95..105) and an
    // empty place between the two.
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
    // The group sets the cell's width itself and, without forced expansion, gives it the preferred
    // 42 and no share of the spare room.
    row->SetChildControlWidth(true);
    row->SetChildForceExpandWidth(false);
    auto cell = CreateUIObject("Cell", canvas->GetTransform());
    cell->AddComponent<LayoutElement>()->SetPreferredWidth(42);
    auto cellRect = std::dynamic_pointer_cast<RectTransform>(cell->GetTransform());
    // If the width were 42 already, the check after Render would pass without any layout having
    // run.
    ASSERT_NE(cellRect->Width(), 42.0f);
    NullRenderer renderer;
    renderer.Render();
    EXPECT_FLOAT_EQ(cellRect->Width(), 42.0f);
}

TEST_F(RenderTest, WindowDrawsTheSameScene) {
    std::string why;
    auto window = SdlWindowRenderer::TryCreate(engine, "render test", &why);
    // Without a display the test is skipped with the reason given, not failed.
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

namespace {

// The position is the text's lower-left corner, counted from that of its parent. The parent need
// not be a canvas: FocusedField passes the field's object.
sys::Ref<Text> AddLabel(const sys::Ref<GameObject>& canvas, const std::string& content, Vector2 position,
                        Vector2 size, float fontSize = 12.0f) {
    auto label = CreateUIObject("Label", canvas->GetTransform());
    auto rt = std::dynamic_pointer_cast<RectTransform>(label->GetTransform());
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    auto text = label->AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetText(content);
    return text;
}

sys::Ref<GameObject> OverlayCanvas(int sortingOrder) {
    auto object = CreateUIObject("Overlay");
    object->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
    return object;
}

} // namespace

TEST_F(RenderTest, AWindowFrameOfUnchangedTextsRasterisesNone) {
    std::string why;
    auto window = SdlWindowRenderer::TryCreate(engine, "render test", &why);
    if (!window) {
        GTEST_SKIP() << "No display to open a window (" << why << "); run under xvfb-run to test the window.";
    }
    auto canvas = OverlayCanvas(1);
    std::vector<sys::Ref<Text>> rows;
    // All 300 strings differ, so no row can use another's cached picture. Only four x positions
    // occur and the rows overlap, which does no harm as only the counter is read.
    for (int i = 0; i < 300; ++i) {
        rows.push_back(AddLabel(canvas, "Row " + std::to_string(i), {static_cast<float>(i % 4) * 50.0f, 0.0f},
                                {50.0f, 20.0f}, 8.0f));
    }
    window->Render();
    const auto first = window->Painter().RasterisedTextCount();
    // The fixture's own label is drawn in the same frame and adds to the count, so 300 is a lower
    // bound.
    EXPECT_GE(first, 300u);
    window->Render();
    EXPECT_EQ(window->Painter().RasterisedTextCount(), first);
    // A changed text, a faded one and one moved elsewhere: only the changed one is new.
    rows[7]->SetText("Changed");
    // Fading is expected to reuse the cached picture, while another hue costs a new one, as the
    // white and red "Text 0" of the next test show.
    rows[8]->SetColor(Color(1.0f, 1.0f, 1.0f, 0.5f));
    std::dynamic_pointer_cast<RectTransform>(rows[9]->GetTransform())->SetAnchoredPosition({20.0f, 40.0f});
    window->Render();
    EXPECT_EQ(window->Painter().RasterisedTextCount(), first + 1);
    window->Render();
    EXPECT_EQ(window->Painter().RasterisedTextCount(), first + 1);
}

TEST_F(RenderTest, TheTextCacheKeepsAtMostItsCapacity) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32);
    // The software renderer draws into the surface's own pixels, so LitPixels can read them
    // directly, and the surface has to outlive the renderer.
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(software, nullptr);
    {
        // The inner scope ends the painter and the fonts before SDL_DestroyRenderer takes away the
        // renderer the painter was given.
        FontCache fonts;
        SdlPainter painter(software, fonts, 8);
        DrawFrame frame;
        DrawCommand command;
        command.kind = DrawCommand::Kind::Text;
        for (int i = 0; i < 20; ++i) {
            command.texts.push_back({"Text " + std::to_string(i), Color::white(), {10.0f, 90.0f}, 12.0f});
        }
        frame.commands.push_back(command);
        painter.Paint(frame, 200, 100);
        // A frame may hold more texts than the cache: all 20 are rasterised, and 8 remain
        // afterwards.
        EXPECT_EQ(painter.RasterisedTextCount(), 20u);
        EXPECT_EQ(painter.CachedTextCount(), 8u);
        // The last eight are kept; the first ones were dropped and come back rasterised anew.
        frame.commands[0].texts.erase(frame.commands[0].texts.begin(), frame.commands[0].texts.begin() + 12);
        // Texts 12 to 19 are left, the eight that should be cached, so the count stays at 20. Had
        // older ones been kept instead, it would grow.
        painter.Paint(frame, 200, 100);
        EXPECT_EQ(painter.RasterisedTextCount(), 20u);
        frame.commands[0].texts = {{"Text 0", Color::white(), {10.0f, 90.0f}, 12.0f},
                                   {"Text 0", Color::red(), {10.0f, 90.0f}, 12.0f}};
        painter.Paint(frame, 200, 100);
        // This is 20 + 2: "Text 0" was dropped during the first frame, and its white and red forms
        // are cached apart.
        EXPECT_EQ(painter.RasterisedTextCount(), 22u);
        EXPECT_EQ(painter.CachedTextCount(), 8u);
        EXPECT_GT(LitPixels(surface, 10, 75, 60, 90), 10);
    }
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(surface);
}

TEST_F(RenderTest, ATurnedTextIsDrawnTurned) {
    NullRenderer renderer;
    auto canvas = OverlayCanvas(1);
    // Turned a quarter counter-clockwise about its lower-left corner at (70, 10): the line runs
    // upwards, its glyphs in x 50..70.
    auto text = AddLabel(canvas, "WWWWWW", {70.0f, 10.0f}, {80.0f, 20.0f}, 16.0f);
    // A quarter turn takes an offset (x, y) from the pivot to (-y, x), so the box 80 wide and 20
    // high comes to cover x 50..70 and y 10..90.
    text->GetTransform()->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 90.0f));
    SDL_Surface* s = renderer.RenderToSurface();
    ASSERT_NE(s, nullptr);
    EXPECT_GT(LitPixels(s, 50, 12, 70, 90), 60);
    // Nothing where it would lie unturned, nor beside the turned line.
    EXPECT_EQ(LitPixels(s, 71, 0, 94, 99), 0);
    // The dark regions avoid the fixture: the one above ends before the sprite at x 95, and this
    // one starts above the red panel, whose top is y 30.
    EXPECT_EQ(LitPixels(s, 20, 35, 49, 99), 0);
    SDL_FreeSurface(s);
}

TEST_F(RenderTest, ASlicedImageKeepsItsBordersAtSize) {
    // Thirty by thirty pixels in nine squares of ten: red corners, green edges, a blue middle.
    const std::string path = dir.Path() + "/frame.png";
    {
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 30; ++x) {
                // Integer division gives 0, 1 or 2 for the three thirds, so only 10..19 is not an
                // edge. Both true is a corner, one true an edge, none the middle.
                const bool edgeX = x / 10 != 1, edgeY = y / 10 != 1;
                const Uint32 c = edgeX && edgeY   ? SDL_MapRGBA(picture->format, 255, 0, 0, 255)
                                 : edgeX || edgeY ? SDL_MapRGBA(picture->format, 0, 255, 0, 255)
                                                  : SDL_MapRGBA(picture->format, 0, 0, 255, 255);
                static_cast<Uint32*>(picture->pixels)[y * picture->pitch / 4 + x] = c;
            }
        }
        ASSERT_EQ(IMG_SavePNG(picture, path.c_str()), 0);
        SDL_FreeSurface(picture);
    }
    NullRenderer renderer;
    auto canvas = OverlayCanvas(1);
    auto object = CreateUIObject("Frame", canvas->GetTransform());
    auto rt = std::dynamic_pointer_cast<RectTransform>(object->GetTransform());
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({20, 20});
    rt->SetSizeDelta({160, 60}); // x 20..180, y 20..80
    auto sprite = Sprite::Create("frame", path, Rect{0, 0, 30, 30});
    sprite->SetBorder({10, 10, 10, 10});
    auto image = object->AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetType(Image::Type::Sliced);
    // A border of ten pixels is 20 canvas units.
    image->SetPixelsPerUnitMultiplier(0.5f);
    SDL_Surface* s = renderer.RenderToSurface();
    ASSERT_NE(s, nullptr);
    struct Case {
        const char* name;
        int x, y;
        Rgba expected;
    };
    const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    // Borders of 20 split the columns at x 40 and 160 and the rows at y 40 and 60. A plain stretch
    // would split the columns near x 73 and 127, making (60, 30) red and (45, 45) green.
    for (const Case& c : {Case{"lower-left corner", 30, 30, red}, Case{"upper-right corner", 170, 70, red},
                          // A stretched picture would still be in its corner cell here.
                          Case{"bottom edge", 60, 30, green}, Case{"left edge", 30, 50, green},
                          Case{"middle", 100, 50, blue}, Case{"middle near a corner", 45, 45, blue}}) {
        SCOPED_TRACE(c.name);
        const Rgba p = PixelAt(s, c.x, c.y);
        EXPECT_EQ(p.r, c.expected.r);
        EXPECT_EQ(p.g, c.expected.g);
        EXPECT_EQ(p.b, c.expected.b);
    }
    SDL_FreeSurface(s);
}

// One particle at the origin, one unit (10 pixels) across at scale 1, under a parent scaled 2 and
// itself scaled 1.5.
TEST_F(RenderTest, ParticlesAreDrawnWithTheirScalingMode) {
    NullRenderer renderer;
    struct Case {
        ParticleSystemScalingMode mode;
        int pixels;
    };
    // The widths are the start size of 1 times the scales that count: 2 * 1.5 = 3 units or 30
    // pixels for Hierarchy, 1.5 units or 15 pixels for Local, and 10 pixels for Shape, where
    // neither scale touches the size.
    for (const Case& c :
         {Case{ParticleSystemScalingMode::Hierarchy, 30}, Case{ParticleSystemScalingMode::Local, 15},
          Case{ParticleSystemScalingMode::Shape, 10}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        auto parent = GameObject::Create("Parent");
        parent->GetTransform()->SetLocalScale({2, 2, 2});
        parent->GetTransform()->SetPosition({-5, 0, 0});
        auto object = GameObject::Create("Particles", parent->GetTransform());
        object->GetTransform()->SetLocalScale({1.5f, 1.5f, 1.5f});
        auto particles = object->AddComponent<ParticleSystem>();
        particles->SetPlayOnAwake(false);
        particles->SetScalingMode(c.mode);
        // Without radius and speed the particle stays at the emitter's origin, so its place on the
        // screen is known.
        particles->SetShapeRadius(0.0f);
        particles->SetStartSpeed(0.0f);
        particles->SetStartSize(1.0f);
        particles->SetStartColor(Color::white());
        particles->Emit(1);
        SDL_Surface* s = renderer.RenderToSurface();
        ASSERT_NE(s, nullptr);
        // The particle's row across the screen's middle, at x = 50 (world -5).
        const int lit = LitPixels(s, 0, 50, 90, 51);
        // A width of 15 around x 50 runs from 42.5 to 57.5, so rounding may add or drop a pixel.
        // The row scanned ends at x 90, short of the green sprite.
        EXPECT_NEAR(lit, c.pixels, 1);
        SDL_FreeSurface(s);
        // The next case puts its particle on the same spot, so this one has to be gone before the
        // next render.
        DestroyImmediate(parent);
    }
}

// World particles draw among the world's sprites, under every canvas; particles under a canvas draw
// with it, so a canvas sorted above covers them and one sorted below does not.
TEST_F(RenderTest, ParticlesDrawInTheirPlaceAmongCanvases) {
    NullRenderer renderer;
    auto emitAt = [](const sys::Ref<GameObject>& object, Color color, float size) {
        auto particles = object->AddComponent<ParticleSystem>();
        particles->SetPlayOnAwake(false);
        particles->SetShapeRadius(0.0f);
        particles->SetStartSpeed(0.0f);
        particles->SetStartSize(size);
        particles->SetStartColor(color);
        particles->Emit(1);
    };
    // A world burst at x = 50 and a blue panel over it on a canvas.
    auto world = GameObject::Create("Hit");
    world->GetTransform()->SetPosition({-5, 0, 0});
    // Two units across is x 40..60 and y 40..60, wholly within the panel that has to hide it.
    emitAt(world, Color::white(), 2.0f);
    auto popUp = OverlayCanvas(5);
    auto panel = CreateUIObject("Panel", popUp->GetTransform());
    auto rt = std::dynamic_pointer_cast<RectTransform>(panel->GetTransform());
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({30, 30});
    rt->SetSizeDelta({140, 40}); // x 30..170, y 30..70
    panel->AddComponent<Image>()->SetColor(Color::blue());
    // Flying icons: one under a canvas above the panel, at x = 140; one under a canvas below it,
    // at x = 110.
    auto above = OverlayCanvas(9);
    auto below = OverlayCanvas(2);
    // Placed over the screen first, so that world positions below them are screen pixels.
    Canvas::ForceUpdateCanvases();
    auto icon = GameObject::Create("Icon", above->GetTransform());
    icon->GetTransform()->SetPosition({140, 50, 0});
    emitAt(icon, Color::white(), 10.0f);
    auto hidden = GameObject::Create("Icon", below->GetTransform());
    hidden->GetTransform()->SetPosition({110, 50, 0});
    emitAt(hidden, Color::white(), 10.0f);

    SDL_Surface* s = renderer.RenderToSurface();
    ASSERT_NE(s, nullptr);
    const Rgba hit = PixelAt(s, 50, 50);
    EXPECT_EQ(hit.b, 255);
    // White is full in blue as well, so only the red channel tells the panel from a particle in
    // front of it.
    EXPECT_EQ(hit.r, 0);
    const Rgba shown = PixelAt(s, 140, 50);
    EXPECT_GT(shown.r, 200);
    const Rgba covered = PixelAt(s, 110, 50);
    EXPECT_EQ(covered.r, 0);
    EXPECT_EQ(covered.b, 255);
    // Outside the panel the world burst shows.
    rt->SetSizeDelta({10, 10});
    SDL_FreeSurface(s);
    s = renderer.RenderToSurface();
    EXPECT_GT(PixelAt(s, 50, 50).r, 200);
    SDL_FreeSurface(s);
}

namespace {

// A focused field at x 10..90, y 60..90 with white text and a white caret.
sys::Ref<InputField> FocusedField(const sys::Ref<GameObject>& canvas) {
    auto object = CreateUIObject("Field", canvas->GetTransform());
    auto rt = std::dynamic_pointer_cast<RectTransform>(object->GetTransform());
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({10, 60});
    rt->SetSizeDelta({80, 30});
    auto field = object->AddComponent<InputField>();
    auto text = AddLabel(object, "", {0, 0}, {80, 30}, 16.0f);
    text->SetAlignment(TextAlignment::Left);
    auto caret = CreateUIObject("Caret", text->GetTransform())->AddComponent<Image>();
    field->SetSettings({.textComponent = text, .placeholder = nullptr, .caret = caret});
    field->ActivateInputField();
    return field;
}

// The caret's column is lit over most of its height, and the text left of it too.
void CheckFieldDrawn(SDL_Surface* s, const InputField& field) {
    ASSERT_NE(s, nullptr);
    auto caret = std::dynamic_pointer_cast<RectTransform>(field.Settings().caret->GetTransform());
    // The caret's place is read at the time of the call, so the same check serves "88" and the
    // longer "885".
    const auto at = RectTransformUtility::ScreenRect(*caret, nullptr);
    const int x = static_cast<int>(at.x + at.width * 0.5f);
    // Two pixels are left out at each end. A caret from y 65 to 85, for example, gives 67..83, 16
    // rows, of which 12 must be lit.
    const int y0 = static_cast<int>(at.y + 2.0f);
    const int y1 = static_cast<int>(at.y + at.height - 2.0f);
    EXPECT_GT(x, 14) << "after the text";
    EXPECT_GE(LitPixels(s, x, y0, x + 1, y1), (y1 - y0) * 3 / 4);
    EXPECT_GT(LitPixels(s, 10, 60, x - 1, 90), 20);
    EXPECT_EQ(LitPixels(s, x + 3, 60, 90, 90), 0);
}

} // namespace

TEST_F(RenderTest, AFocusedInputFieldShowsItsTextAndCaretInBothRenderers) {
    auto canvas = OverlayCanvas(1);
    auto field = FocusedField(canvas);
    engine.GetInput().InjectText("88");
    // Injected text reaches the focused field during a step, so the field is read only afterwards.
    engine.Step(1.0 / 60.0);
    ASSERT_EQ(field->GetText(), "88");
    NullRenderer renderer;
    SDL_Surface* headless = renderer.RenderToSurface();
    CheckFieldDrawn(headless, *field);
    SDL_FreeSurface(headless);

    std::string why;
    auto window = SdlWindowRenderer::TryCreate(engine, "render test", &why);
    // The headless half has been checked by now, so a skip here leaves out the window half only.
    if (!window) {
        GTEST_SKIP() << "No display to open a window (" << why << "); run under xvfb-run to test the window.";
    }
    // The keyboard's text reaches the field through the window's events.
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // The event is zeroed and the copy stops one byte short of the array, so the text ends with a
    // zero byte.
    std::strncpy(typed.text.text, "5", sizeof(typed.text.text) - 1);
    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on an error.
    ASSERT_EQ(SDL_PushEvent(&typed), 1);
    EXPECT_TRUE(window->PumpEvents(engine));
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(field->GetText(), "885");
    window->Render();
    const std::string path = dir.Path() + "/field.png";
    ASSERT_TRUE(window->SaveScreenshot(path));
    SDL_Surface* shot = IMG_Load(path.c_str());
    CheckFieldDrawn(shot, *field);
    SDL_FreeSurface(shot);
}
