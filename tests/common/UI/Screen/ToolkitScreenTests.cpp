// A test screen of the toolkit drawn headless and read back from its screenshot: five buttons in
// their five states, a centred grid, and a formatted text view.
#include "ColorPalettes/ShadedColorConfig.h"
#include "UI/CenterAlignedGridLayoutGroup.h"
#include "UI/Selectables/ColorSelectableAnimation.h"
#include "UI/Selectables/CustomButton.h"
#include "UI/Text/NumericAbbreviationHelpers.h"
#include "UI/Text/TextView.h"
#include "common/UI/UiTest.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/Screenshot.h"

#include <gtest/gtest.h>
#include <set>

using namespace Kavo;
using engine::SelectionState;

namespace {

using testsupport::Rgb;
using Shot = testsupport::Screenshot;

struct ScreenTest : UiTest {
    sys::Ref<engine::GameObject> canvas;

    void SetUp() override {
        UiTest::SetUp();
        engine->App().SetScreenSize(400, 300);
        canvas = engine::CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        canvas = nullptr;
        UiTest::TearDown();
    }
    // A rectangle anchored at the canvas's bottom-left corner, from (x, y) of this size.
    sys::Ref<engine::GameObject> Box(const std::string& name, float x, float y, float w, float h,
                                     const sys::Ref<engine::GameObject>& parent = nullptr) {
        auto o = engine::CreateUIObject(name, (parent ? parent : canvas)->GetTransform());
        auto rt = std::dynamic_pointer_cast<engine::RectTransform>(o->GetTransform());
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition({x, y});
        rt->SetSizeDelta({w, h});
        return o;
    }
};

} // namespace

TEST_F(ScreenTest, ButtonStatesGridAndTextDrawAsComputed) {
    // Five buttons, each forced into one state; the colour animation takes each state's shade.
    auto palette = sys::MakeRef<ColorPalettes::ShadedColorConfig>();
    palette->Set(ColorPalettes::ShadeType::Shade100, engine::Color{0.9f, 0.2f, 0.2f, 1});
    palette->Set(ColorPalettes::ShadeType::Shade300, engine::Color{0.2f, 0.9f, 0.2f, 1});
    palette->Set(ColorPalettes::ShadeType::Shade500, engine::Color{0.2f, 0.2f, 0.9f, 1});
    palette->Set(ColorPalettes::ShadeType::Shade700, engine::Color{0.9f, 0.9f, 0.2f, 1});
    palette->Set(ColorPalettes::ShadeType::Shade900, engine::Color{0.4f, 0.4f, 0.4f, 1});
    auto shade = [&](ColorPalettes::ShadeType s) {
        Selectables::Presentation::ColorSelectableAnimation::Config c;
        c.IsEnabled = true;
        c.Color = ColorPalettes::ShadedColor(palette, s);
        return c;
    };
    const SelectionState states[] = {SelectionState::Normal, SelectionState::Highlighted,
                                     SelectionState::Pressed, SelectionState::Selected,
                                     SelectionState::Disabled};
    std::vector<sys::Ref<Selectables::Presentation::CustomButton>> buttons;
    for (int i = 0; i < 5; ++i) {
        auto o = Box("Button" + std::to_string(i), 10.0f + 75.0f * static_cast<float>(i), 240, 60, 40);
        auto image = o->AddComponent<engine::Image>();
        auto animation = sys::MakeRef<Selectables::Presentation::ColorSelectableAnimation>();
        animation->graphics = {image};
        animation->normal = shade(ColorPalettes::ShadeType::Shade100);
        animation->highlighted = shade(ColorPalettes::ShadeType::Shade300);
        animation->pressed = shade(ColorPalettes::ShadeType::Shade500);
        animation->selected = shade(ColorPalettes::ShadeType::Shade700);
        animation->disabled = shade(ColorPalettes::ShadeType::Shade900);
        auto button = o->AddComponent<Selectables::Presentation::CustomButton>();
        button->animation = animation;
        buttons.push_back(button);
    }

    // A grid of seven 40 x 30 cells, three to a row, centred: its last cell under the middle one.
    auto grid = Box("Grid", 100, 60, 160, 130);
    auto layout = grid->AddComponent<UI::CenterAlignedGridLayoutGroup>();
    layout->SetCellSize({40, 30});
    layout->SetSpacing({10, 10});
    layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(3);
    layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
    for (int i = 0; i < 7; ++i) {
        auto cell = engine::CreateUIObject("Cell" + std::to_string(i), grid->GetTransform());
        cell->AddComponent<engine::Image>()->SetColor(engine::Color{1, 1, 1, 1});
    }

    // A text view with its format.
    auto label = Box("Gold", 10, 10, 200, 40);
    auto text = label->AddComponent<engine::Text>();
    text->SetFontSize(24);
    auto view = label->AddComponent<UI::TextView>();
    view->SetFormatString("Gold: {0}", 1);
    {
        CultureScope invariant(sys::CultureInfo::InvariantCulture());
        view->Set(UI::NumericAbbreviationHelpers::AbbreviateTo10k(12345));
    }
    EXPECT_EQ(text->GetText(), "Gold: 12.3k");

    Frames(1);
    for (int i = 0; i < 5; ++i) {
        buttons[static_cast<std::size_t>(i)]->DoStateTransition(states[i], true, true);
    }
    engine::NullRenderer renderer;
    const std::string path = dir.Path() + "/screen.png";
    renderer.RequestScreenshot(path);
    renderer.Render();
    Shot shot(path);
    ASSERT_TRUE(shot.Loaded());
    ASSERT_EQ(shot.Width(), 400);
    ASSERT_EQ(shot.Height(), 300);

    // Every state draws its own colour.
    std::set<Rgb> buttonColours;
    for (int i = 0; i < 5; ++i) {
        const Rgb c = shot.At(40 + 75 * i, 260);
        EXPECT_GT(c.Sum(), 150) << i;
        buttonColours.insert(c);
    }
    EXPECT_EQ(buttonColours.size(), 5u);
    const Rgb pressed = shot.At(190, 260);
    EXPECT_GT(pressed.b, 200);
    EXPECT_LT(pressed.r, 80);

    // Cells at their computed rects: rows from the grid's top (y 190) down, the block 140 wide
    // from x 110; the last cell alone at x 160..200, y 90..120.
    const int rowTop[] = {190, 150, 110};
    for (int i = 0; i < 7; ++i) {
        const int column = i < 6 ? i % 3 : 1;
        const int row = i / 3;
        const int x = 110 + 50 * column + 20;
        const int y = rowTop[row] - 15;
        EXPECT_GT(shot.At(x, y).Sum(), 700) << "cell " << i;
    }
    EXPECT_LT(shot.At(130, 105).Sum(), 60) << "no cell where the last row would start uncentred";
    EXPECT_LT(shot.At(230, 105).Sum(), 60);
    EXPECT_LT(shot.At(155, 175).Sum(), 60) << "spacing between cells";

    // The text drew inside its rectangle and not above it.
    EXPECT_GT(shot.Lit(10, 10, 210, 50), 40);
    EXPECT_EQ(shot.Lit(10, 52, 90, 58), 0);
}
