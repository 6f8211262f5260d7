/*
 * Checks rich text parsing and layout, and the meshes, draw commands and scroll positions that UI
 * components produce. The RichTextTest cases use no scene: a string goes through RichText::Parse
 * into runs, and TextLayout::Layout turns the runs into sizes. The UiTest cases build objects
 * below the fixture's canvas, which sits on an 800 x 600 screen with its centre at (400, 300).
 * They then read the result from the component itself or from DrawList::Build.
 */
#include "UiTestSupport.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGradient.h"

#include <cmath>
#include <string>

using namespace engine;
using uitest::UiTest;

// A run ends where width, colour or sprite changes, so the sample gives five: "12k", the lone
// space, "hot", the coin sprite and "xy".
TEST(RichTextTest, TagsBecomeRuns) {
    auto runs = RichText::Parse(
        "<mspace=0.56em>12k</mspace> <color=#FF000080>hot</color><sprite name=\"coin\">x<b>y</b>",
        Color::white());
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "12k");
    EXPECT_FLOAT_EQ(runs[0].monospaceEm, 0.56f);
    EXPECT_EQ(runs[1].text, " ");
    EXPECT_EQ(runs[1].monospaceEm, 0.0f);
    EXPECT_EQ(runs[2].text, "hot");
    EXPECT_NEAR(runs[2].color.r, 1.0f, 1e-6f);
    // The last two hex digits are the alpha: 0x80 is 128 of 255, about 0.502.
    EXPECT_NEAR(runs[2].color.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_TRUE(runs[3].isSprite);
    EXPECT_EQ(runs[3].spriteName, "coin");
    // Style tags are dropped without splitting the run.
    EXPECT_EQ(runs[4].text, "xy");
    // Unknown tags and stray brackets stay as written.
    EXPECT_EQ(RichText::StripTags("a<wave>b</color>c < d"), "a<wave>bc < d");
}

// With mspace the advance is em times font size whatever the glyph: 3 characters x 1 em x 10 = 30,
// for narrow "111" and wide "WWW" alike.
TEST(RichTextTest, MonospaceGivesEveryCharacterTheSameAdvance) {
    TextLayoutSettings s;
    s.fontSize = 10.0f;
    s.wrap = false;
    auto a = TextLayout::Layout(RichText::Parse("<mspace=1em>111</mspace>", Color::white()), s);
    auto b = TextLayout::Layout(RichText::Parse("<mspace=1em>WWW</mspace>", Color::white()), s);
    EXPECT_FLOAT_EQ(a.width, 30.0f);
    EXPECT_FLOAT_EQ(b.width, 30.0f);
    // A counter formatted in a comma-decimal culture.
    EXPECT_FLOAT_EQ(RichText::Parse("<mspace=0,56em>12k</mspace>", Color::white())[0].monospaceEm, 0.56f);
}

// Widths from hostile or mistyped text: non-finite ones are ignored, others bounded, so the
// layout stays finite.
TEST(RichTextTest, MonospaceWidthsAreBoundedAndNonFiniteOnesIgnored) {
    // A zero em means no fixed width. "1e50em" exceeds what a float can hold and is ignored like
    // the infinities, while finite values are clamped to 0..100, so "99999em" becomes 100 and
    // "-3em" becomes 0. A missing unit is accepted, as "1e9" shows.
    struct Case {
        const char* width;
        float em;
    } cases[] = {
        {"inf", 0.0f},       {"-inf", 0.0f},  {"nan", 0.0f},  {"1e50em", 0.0f}, {"infem", 0.0f},
        {"99999em", 100.0f}, {"1e9", 100.0f}, {"-3em", 0.0f}, {"2em", 2.0f},
    };
    TextLayoutSettings s;
    s.fontSize = 10.0f;
    s.wrap = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        auto runs = RichText::Parse(std::string("<mspace=") + c.width + ">12</mspace>3", Color::white());
        // Two runs are expected even when the width is ignored: the tag pair still separates "12"
        // from "3", and neither tag is left in the text.
        ASSERT_EQ(runs.size(), 2u);
        EXPECT_EQ(runs[0].text, "12");
        EXPECT_FLOAT_EQ(runs[0].monospaceEm, c.em);
        EXPECT_EQ(runs[1].monospaceEm, 0.0f);
        auto layout = TextLayout::Layout(runs, s);
        EXPECT_TRUE(std::isfinite(layout.width));
    }
    // Inside an outer width, an ignored tag keeps the outer one.
    auto nested = RichText::Parse("<mspace=1em>a<mspace=nan>b</mspace>c</mspace>", Color::white());
    // The first closing tag belongs to the ignored inner tag, so "c" is still inside the outer one
    // and keeps its 1 em.
    ASSERT_EQ(nested.size(), 3u);
    EXPECT_FLOAT_EQ(nested[1].monospaceEm, 1.0f);
    EXPECT_FLOAT_EQ(nested[2].monospaceEm, 1.0f);
}

TEST(RichTextTest, WordsWrapAtTheWidth) {
    TextLayoutSettings s;
    s.fontSize = 10.0f;
    float word = TextMetrics::Current().Advance("word", 10.0f, nullptr);
    // Measuring the word first keeps the test independent of the font. Two words and a space fit
    // into 2.5 word widths as long as the space is under half a word; the third word moves to line
    // two.
    s.wrapWidth = word * 2.5f;
    auto layout = TextLayout::Layout(RichText::Parse("word word word", Color::white()), s);
    EXPECT_EQ(layout.lineCount, 2);
    EXPECT_LE(layout.width, s.wrapWidth);
}

TEST_F(UiTest, TextReportsItsPreferredSize) {
    // The rectangle is far wider than the text, so the first height read below is that of a single
    // line.
    auto go = Child("label", {1000, 100});
    auto text = go->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("<color=red>Hello</color> world");
    EXPECT_EQ(text->GetParsedText(), "Hello world");
    EXPECT_GT(text->PreferredWidth(), 50.0f);
    float oneLine = text->PreferredHeight();
    // At 60% of its one-line width the text has to break at its space, and the preferred height
    // must follow the new rectangle width.
    Rect(go)->SetSizeDelta({text->PreferredWidth() * 0.6f, 100});
    // Half a line of tolerance leaves room for line spacing but still excludes one line or three.
    EXPECT_NEAR(text->PreferredHeight(), oneLine * 2.0f, oneLine * 0.5f);
}

TEST_F(UiTest, FilledImagesCoverTheirShare) {
    auto image = ImageAt("bar", {0, 0}, {100, 10});
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.25f);
    float maxX = -1e9f;
    for (const auto& v : image->BuildMesh()) {
        maxX = std::max(maxX, v.position.x);
    }
    // The bar is centred, so its local x runs from -50 to 50. A quarter fill from the left ends at
    // -50 + 25 = -25.
    EXPECT_FLOAT_EQ(maxX, -25.0f);
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillAmount(0.5f);
    float area = 0;
    auto mesh = image->BuildMesh();
    // The mesh is a plain triangle list. Testing i + 2 rather than subtracting from size() avoids
    // unsigned wraparound when the mesh is empty.
    for (std::size_t i = 0; i + 2 < mesh.size(); i += 3) {
        Vector2 a = mesh[i].position, b = mesh[i + 1].position, c = mesh[i + 2].position;
        // Half the absolute cross product is the triangle's area, whatever its winding.
        // Overlapping triangles would be counted twice and push the sum above the expected value.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    // Half of 100 x 10 is 500.
    EXPECT_NEAR(area, 500.0f, 1.0f);
}

TEST_F(UiTest, ScrollRectDragsAndSpringsBack) {
    auto view = Child("view", {100, 100});
    auto content = Rect(Child("content", {100, 300}, view));
    // Pivot and anchors both sit at the top edge, so an anchored y of 0 means scrolled to the top
    // and a positive y shows lower content.
    content->SetPivot({0.5f, 1.0f});
    content->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    content->SetAnchoredPosition({0, 0});
    view->AddComponent<Image>();
    auto scroll = view->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    Step();
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);
    // The view covers y 250..350, so the press at 260 lands inside it. The pointer then travels 80
    // pixels upwards.
    engine.GetInput().InjectDrag({400, 260}, {400, 340}, 4);
    Step(6);
    // The drag starts past the drag threshold; inertia carries it a little further.
    float y = content->AnchoredPosition().y;
    EXPECT_GE(y, 60.0f);
    EXPECT_LE(y, 120.0f);
    // Content of 300 in a view of 100 leaves 200 to scroll. A y of 80, for instance, gives 1 - 80
    // / 200 = 0.6.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f - y / 200.0f, 0.01f);
    // Dragged past the top, it springs back.
    scroll->SetInertia(false);
    // Inertia is off by now, so speed left from the drag cannot disturb the return from this gap
    // of 50 above the content.
    content->SetAnchoredPosition({0, -50});
    for (int i = 0; i < 120; ++i) {
        // Steps the component directly with a fixed time: 120 steps of 1/60 make two seconds,
        // independent of the engine's clock.
        scroll->Step(1.0f / 60.0f);
    }
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 1.0f);
}

TEST_F(UiTest, EveryRootCanvasBelowOneObjectIsDrawn) {
    // Two canvases side by side under one plain object, plus the fixture's own canvas.
    auto holder = GameObject::Create("UI");
    for (const char* name : {"Left", "Right"}) {
        auto c = CreateUIObject(name, holder->GetTransform());
        c->AddComponent<Canvas>();
        ImageAt(std::string(name) + "Image", {0, 0}, {10, 10}, c);
    }
    ImageAt("Own", {0, 0}, {10, 10});
    auto frame = DrawList::Build();
    // One command for each of the three images. Build takes no canvas, so it has to find both
    // roots below the holder by itself.
    EXPECT_EQ(frame.commands.size(), 3u);
    // A hidden mask graphic shapes the mask but draws nothing.
    auto masked = Child("masked", {50, 50});
    masked->AddComponent<Image>();
    masked->AddComponent<Mask>()->SetShowMaskGraphic(false);
    EXPECT_EQ(DrawList::Build().commands.size(), 3u);
}

TEST_F(UiTest, AGradientTintsAnImageFromTopToBottom) {
    auto image = ImageAt("Graded", {0, 0}, {100, 100});
    auto gradient = image->GetGameObject()->AddComponent<UIGradient>();
    gradient->SetColor1(Color{1, 0, 0, 1});
    gradient->SetColor2(Color{0, 0, 1, 1});
    auto frame = DrawList::Build();
    // Fatal on failure, because the loops below index commands[0].
    ASSERT_EQ(frame.commands.size(), 1u);
    float top = -1.0f;
    float bottom = 1e9f;
    for (const auto& v : frame.commands[0].vertices) {
        top = std::max(top, v.position.y);
        bottom = std::min(bottom, v.position.y);
    }
    for (const auto& v : frame.commands[0].vertices) {
        // Exact comparison works because top was copied from one of these vertices. Every vertex
        // not at the top must have the second colour, so the mesh may have no rows in between.
        const Color expected = v.position.y == top ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1};
        EXPECT_EQ(v.tint, expected) << v.position.y;
    }
    // Disabling the gradient must bring back white tints in the next build, so the tint may not
    // stick to the image.
    gradient->SetEnabled(false);
    const auto plain = DrawList::Build();
    for (const auto& v : plain.commands[0].vertices) {
        EXPECT_EQ(v.tint, Color::white());
    }
}

TEST(MaterialTest, MainColourDefaultsToWhite) {
    Material m;
    EXPECT_EQ(m.GetColor(), Color::white());
    m.SetColor(Color{0.5f, 0.5f, 0.5f, 1});
    // The copy must carry the colour along. The extra parentheses stop the macro from splitting
    // the braced colour at its commas.
    EXPECT_EQ(Material(m).GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
}
