/*
 * Checks how a colour is resolved from a palette and a shade, and how it travels from there to
 * images, materials, gradients and buttons. A shaded colour pairs a palette with a shade; the
 * reactive colour wraps one, publishes its current value and pushes changes to bound targets, at
 * once or blended over frames. The component tests then check when those colours reach the
 * graphics, and the last test loads palettes that refer to each other from JSON files. Tests that
 * need frames or scene objects use the UiTest fixture.
 */
#include "ColorPalettes/ApplyButtonColorPalette.h"
#include "ColorPalettes/ApplyShadedColorToUIGraphics.h"
#include "ColorPalettes/ColorPaletteAssets.h"
#include "ColorPalettes/ReactiveShadedColor.h"
#include "common/UI/UiTest.h"
#include "engine/ui/Image.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace Kavo::ColorPalettes;
using Kavo::Template::ColorPalettes::ApplyButtonColorPalette;
using Kavo::Template::ColorPalettes::ButtonColorPalette;

namespace {

const engine::Color Red{1, 0, 0, 1};
const engine::Color Green{0, 1, 0, 1};
const engine::Color Blue{0, 0, 1, 1};

// Sets three shades only, so a test can read any other shade to see the default white.
sys::Ref<ShadedColorConfig> Palette() {
    auto p = sys::MakeRef<ShadedColorConfig>();
    p->Set(ShadeType::Shade50, Red);
    p->Set(ShadeType::Shade500, Green);
    p->Set(ShadeType::Shade900, Blue);
    return p;
}

using PaletteTest = UiTest;

} // namespace

TEST(ShadedColorTest, ShadesAndTheirDefaults) {
    auto palette = Palette();
    EXPECT_EQ(ShadedColor().Value(), engine::Color::white());
    // Without a palette the shade does not matter and the value falls back to white.
    EXPECT_EQ(ShadedColor(nullptr, ShadeType::Shade900).Value(), engine::Color::white());
    EXPECT_EQ(ShadedColor(palette, ShadeType::Shade500).Value(), Green);
    EXPECT_EQ(ShadedColor(palette, ShadeType::Shade300).Value(), engine::Color::white());
    EXPECT_EQ(palette->Get(ShadeType::Shade900), Blue);
}

TEST(ShadedColorTest, OutOfRangeShadesAreRefusedNamingTheShade) {
    auto palette = Palette();
    // The casts make enum values on either side of the valid range. The palette must refuse them
    // instead of falling back to white as it does for a shade that is merely unset.
    for (int shade : {10, -1}) {
        try {
            palette->Get(static_cast<ShadeType>(shade));
            FAIL() << shade;
        } catch (const sys::ArgumentOutOfRangeException& e) {
            EXPECT_NE(e.Message().find("(Parameter 'shade')"), std::string::npos);
            EXPECT_NE(e.Message().find("Actual value was " + std::to_string(shade) + "."), std::string::npos);
        }
    }
}

TEST_F(PaletteTest, SetAtOnceNotifiesBoundTargetsOnce) {
    ReactiveShadedColor color(ShadedColor(Palette(), ShadeType::Shade50));
    auto image = Object("Image")->AddComponent<engine::Image>();
    auto material = sys::MakeRef<engine::Material>();
    std::vector<engine::Color> seen;
    // Subscribing delivers the current value immediately, which is why the recorded list starts
    // with Red before anything is set.
    auto watch = color.Color()->Subscribe([&](const engine::Color& c) { seen.push_back(c); });
    auto bindImage = color.Bind(image);
    auto bindMaterial = color.Bind(material);
    EXPECT_EQ(image->GetColor(), Red);
    EXPECT_EQ(material->GetColor(), Red);
    auto done = color.Set(ShadeType::Shade900);
    // Without a duration the change is applied inside the call, so the task is already complete
    // and no frame has to run.
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_EQ(seen, (std::vector<engine::Color>{Red, Blue}));
    EXPECT_EQ(image->GetColor(), Blue);
    EXPECT_EQ(material->GetColor(), Blue);
    // Disposing one binding detaches that target only: the image keeps its last Blue while the
    // material goes on to white.
    bindImage->Dispose();
    color.Set(nullptr, ShadeType::Shade900);
    EXPECT_EQ(color.GetCurrentColor(), engine::Color::white());
    EXPECT_EQ(image->GetColor(), Blue);
    EXPECT_EQ(material->GetColor(), engine::Color::white());
    watch->Dispose();
}

TEST_F(PaletteTest, BlendIsLinearAndASecondSetBlendsOnFromWhereItStopped) {
    ReactiveShadedColor color(ShadedColor(Palette(), ShadeType::Shade50));
    auto first = color.Set(ShadeType::Shade900, 1.0f);
    EXPECT_FALSE(first.IsCompleted());
    Frames(5, 0.1); // half-way
    const engine::Color mid = color.Color()->Value();
    // Five frames of 0.1 s are half of the one-second blend, so red is near 0.5. The tolerance
    // leaves room for being one frame off.
    EXPECT_NEAR(mid.r, 0.5f, 0.11f);
    // On a straight line from red to blue, what red loses blue gains, so the sum stays 1 wherever
    // the blend has got to.
    EXPECT_NEAR(mid.r + mid.b, 1.0f, 1e-5f);
    auto second = color.Set(ShadeType::Shade500, 1.0f);
    // The second Set ends the first blend and completes its task, so a caller waiting on it is not
    // left hanging. The colour stays at the mid value and does not jump to Blue.
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_EQ(color.Color()->Value(), mid);
    Frames(1, 0.1);
    const engine::Color step = color.Color()->Value();
    // One frame is a tenth of the new blend: green has risen to about 0.1 and red has dropped to
    // nine tenths of its mid value.
    EXPECT_NEAR(step.g, 0.1f, 0.02f);
    EXPECT_NEAR(step.r, mid.r * 0.9f, 0.02f);
    Frames(10, 0.1);
    EXPECT_TRUE(second.IsCompleted());
    // Eleven frames run past the one-second end, and the blend must land exactly on the target,
    // without rounding left over.
    EXPECT_EQ(color.Color()->Value(), Green);
}

TEST_F(PaletteTest, ApplyShadedColorToUIGraphicsAppliesOnFirstReadAndOnChange) {
    auto o = Object("Label");
    auto image = o->AddComponent<engine::Image>();
    auto apply = o->AddComponent<ApplyShadedColorToUIGraphics>();
    // Reset fills the graphics list from the component's own object, here the single image.
    apply->Reset();
    ASSERT_EQ(apply->graphics.size(), 1u);
    apply->color = ShadedColor(Palette(), ShadeType::Shade500);
    // Assigning the field paints nothing yet. The first call to ReactiveColor() applies the colour
    // to the graphics.
    EXPECT_EQ(image->GetColor(), engine::Color::white());
    auto& reactive = apply->ReactiveColor();
    EXPECT_EQ(image->GetColor(), Green);
    // Comparing addresses shows that later calls return the same stored object, so a change made
    // through the reference reaches the bound image.
    EXPECT_EQ(&apply->ReactiveColor(), &reactive);
    reactive->Set(ShadeType::Shade50);
    EXPECT_EQ(image->GetColor(), Red);
}

TEST_F(PaletteTest, ButtonPaletteColoursEachPart) {
    auto palette = sys::MakeRef<ButtonColorPalette>();
    palette->Base = ShadedColor(Palette(), ShadeType::Shade50);
    palette->Content = ShadedColor(Palette(), ShadeType::Shade500);
    palette->Bevel = ShadedColor(Palette(), ShadeType::Shade900);
    palette->Gradient = ShadedColor(nullptr, ShadeType::Shade50);
    auto o = Object("Button");
    // The object stays inactive while the graphics lists and the model are filled in, so
    // everything is in place when it is activated.
    o->SetActive(false);
    auto base = o->AddComponent<engine::Image>();
    auto gradient = o->AddComponent<engine::UIGradient>();
    auto content = Object("Content")->AddComponent<engine::Image>();
    auto bevel = Object("Bevel")->AddComponent<engine::Image>();
    auto apply = o->AddComponent<ApplyButtonColorPalette>();
    apply->baseGraphics = {base};
    apply->contentGraphics = {content};
    apply->bevelGraphics = {bevel};
    apply->gradients = {gradient};
    apply->Model()->Set(palette);
    o->SetActive(true);
    EXPECT_EQ(base->GetColor(), Red);
    EXPECT_EQ(content->GetColor(), Green);
    EXPECT_EQ(bevel->GetColor(), Blue);
    // The gradient runs from the Base colour to the Gradient colour, which is white here because
    // it has no palette.
    EXPECT_EQ(gradient->Color1(), Red);
    EXPECT_EQ(gradient->Color2(), engine::Color::white());
}

TEST_F(PaletteTest, PalettesLoadFromTheirFiles) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(dir.Path()) / "assets";
    fs::create_directories(root / "Palettes");
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before the database reads it.
    std::ofstream(root / "Palettes/Blue.json")
        << R"({"class": "ShadedColorConfig", "SortIndex": 3, "Shade500": {"r": 0, "g": 0, "b": 1, "a": 1}})";
    // Config is an asset path below the root without its extension, and Shade is the number of the
    // shade: 5 picks Shade500, which the file sets to blue, and 0 picks a shade it leaves unset.
    std::ofstream(root / "Palettes/Primary.json") << R"({"class": "ButtonColorPalette",
        "Base": {"Config": "Palettes/Blue", "Shade": 5}, "Content": null,
        "Bevel": {"Config": null, "Shade": 2}, "Gradient": {"Config": "Palettes/Blue", "Shade": 0}})";
    std::ofstream(root / "Palettes/Broken.json")
        << R"({"class": "ButtonColorPalette", "Base": {"Config": "Palettes/Blue", "Shade": 10}})";
    engine::AssetDatabase db(root.string());
    RegisterColorPaletteAssetClasses(db);
    auto primary = db.Load<ButtonColorPalette>("Palettes/Primary");
    EXPECT_EQ(primary->Base.Value(), Blue);
    EXPECT_EQ(primary->Base.Config->SortIndex, 3);
    // A null colour entry and an unset shade both load without error and read as white.
    EXPECT_EQ(primary->Content.Value(), engine::Color::white());
    EXPECT_EQ(primary->Gradient.Value(), engine::Color::white());
    // A shade number out of range is refused while loading, not later when the colour is read.
    EXPECT_THROW(db.Load<ButtonColorPalette>("Palettes/Broken"), sys::FormatException);
}
