/*
 * Feeds amounts into the models of several fill bars and checks what they drive: a pivot, a mask
 * width, a slider, a text, colours or dividers. Bars are built on an inactive object, given their
 * settings there and then switched on, so the opening display can be told apart from later
 * changes. Tests of animated bars then step frames and look at the value on the way as well as at
 * its end.
 */
#include "UI/FillBar/FillBar.h"
#include "UI/FillBar/FillBarReactiveFloatProperty.h"
#include "UI/FillBar/FillBarStepToWholeNumbers.h"
#include "UI/FillBar/MaskFillBar.h"
#include "UI/FillBar/SliderFillBar.h"
#include "common/UI/UiTest.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

using namespace Kavo::UI;

namespace {

struct FillBarTest : UiTest {
    sys::Ref<engine::RectTransform> Rect(const std::string& name) {
        return std::dynamic_pointer_cast<engine::RectTransform>(engine::CreateUIObject(name)->GetTransform());
    }
    // A presenter of T on an inactive object, set up by `setUp`, then switched on.
    template <class T, class SetUp> sys::Ref<T> Bar(SetUp setUp) {
        auto o = Object("Bar");
        o->SetActive(false);
        auto bar = o->AddComponent<T>();
        setUp(*bar);
        o->SetActive(true);
        return bar;
    }
};

} // namespace

TEST_F(FillBarTest, FillBarSetsTheFirstFrameAtOnceAndSlidesLaterChanges) {
    auto rect = Rect("Fill");
    auto flash = engine::CreateUIObject("Flash")->AddComponent<engine::Image>();
    flash->SetAlpha(0.0f);
    auto bar = Bar<FillBar>([&](FillBar& b) {
        b.fillBarTransform = rect;
        b.flashGraphics = {flash};
        // The pivot runs from 1 when empty to 0 when full, so a fill of v puts it at 1 - v.
        b.emptyPivotX = 1.0f;
        b.fullPivotX = 0.0f;
        // Amounts are limited to 0 to 1: 1.5 shows as full (pivot 0), and the later -0.2 shows as
        // empty (pivot 1).
        b.Model()->Set(1.5f);
    });
    EXPECT_FLOAT_EQ(rect->Pivot().x, 0.0f);
    // No frame has passed since the bar was switched on, so this change too is applied at once,
    // with neither slide nor flash.
    bar->Model()->Set(-0.2f);
    EXPECT_FLOAT_EQ(rect->Pivot().x, 1.0f);
    EXPECT_FALSE(bar->IsAnimating());
    EXPECT_FLOAT_EQ(flash->Alpha(), 0.0f);
    Frames(1);
    bar->Model()->Set(0.5f);
    EXPECT_TRUE(bar->IsAnimating());
    EXPECT_FLOAT_EQ(flash->Alpha(), 1.0f);
    // After 0.2 s the pivot is between 1 and 0.5 and the flash between 1 and 0. Five more frames
    // make 0.45 s, by when both have ended.
    Frames(4, 0.05);
    EXPECT_GT(rect->Pivot().x, 0.5f);
    EXPECT_LT(rect->Pivot().x, 1.0f);
    EXPECT_GT(flash->Alpha(), 0.0f);
    EXPECT_LT(flash->Alpha(), 1.0f);
    Frames(5, 0.05);
    EXPECT_FLOAT_EQ(rect->Pivot().x, 0.5f);
    EXPECT_FLOAT_EQ(flash->Alpha(), 0.0f);
}

TEST_F(FillBarTest, ACopiedBarMovesItsOwnFillWithTheSameSettings) {
    auto bar = Bar<FillBar>([&](FillBar& b) {
        auto fill = engine::CreateUIObject("Fill");
        // The fill must be a child of the bar: instantiating the bar then clones it as well, and
        // the copy's reference can point to that clone instead of the original's fill.
        fill->GetTransform()->SetParent(b.GetTransform());
        b.fillBarTransform = std::dynamic_pointer_cast<engine::RectTransform>(fill->GetTransform());
        b.emptyPivotX = 0.8f;
        b.fullPivotX = 0.2f;
        b.Model()->Set(1.0f);
    });
    auto copy = engine::Instantiate(bar->GetGameObject())->GetComponent<FillBar>();
    ASSERT_TRUE(copy);
    ASSERT_TRUE(copy->fillBarTransform);
    EXPECT_NE(copy->fillBarTransform, bar->fillBarTransform);
    EXPECT_EQ(copy->fillBarTransform->Parent(), copy->GetTransform());
    // Empties the copy alone. Its pivot goes to 0.8, which proves the settings were copied, while
    // the original stays full at 0.2.
    copy->Model()->Set(0.0f);
    EXPECT_FLOAT_EQ(copy->fillBarTransform->Pivot().x, 0.8f);
    EXPECT_FLOAT_EQ(bar->fillBarTransform->Pivot().x, 0.2f);
}

TEST_F(FillBarTest, HideIfFullHidesTheVisualsAndLeavesTheBar) {
    auto rect = Rect("Fill");
    auto visuals = Object("Visuals");
    auto bar = Bar<FillBarReactiveFloatProperty>([&](FillBarReactiveFloatProperty& b) {
        b.fillBarTransform = rect;
        b.hideIfFull = true;
        b.visuals = visuals;
        b.Model()->Set(0.2f);
    });
    EXPECT_FLOAT_EQ(rect->Pivot().x, 0.8f);
    // Reaching full hides the visuals and leaves the pivot at 0.8, instead of moving it to 0.
    bar->Model()->Set(1.0f);
    EXPECT_FALSE(visuals->ActiveSelf());
    EXPECT_FLOAT_EQ(rect->Pivot().x, 0.8f);
    // No frame has passed since switching on, yet this bar slides; the first-frame rule tested for
    // FillBar does not hold here.
    bar->Model()->Set(0.5f);
    EXPECT_TRUE(visuals->ActiveSelf());
    EXPECT_TRUE(bar->IsAnimating());
    Frames(20);
    EXPECT_FLOAT_EQ(rect->Pivot().x, 0.5f);
}

TEST_F(FillBarTest, ADeltaCurveOfZeroSetsAtOnceAndTheMappingApplies) {
    auto rect = Rect("Fill");
    auto bar = Bar<FillBarReactiveFloatProperty>([&](FillBarReactiveFloatProperty& b) {
        b.fillBarTransform = rect;
        b.changeAnimationCurveByDelta = tween::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
        b.overrideMapping = true;
        // Maps raw amounts from 0 to 10 onto fills from 0 to 1: 5 becomes 0.5, and the pivot 1 -
        // 0.5 = 0.5.
        b.mappingCurve = tween::AnimationCurve::Linear(0.0f, 0.0f, 10.0f, 1.0f);
    });
    bar->Model()->Set(5.0f);
    EXPECT_FALSE(bar->IsAnimating());
    EXPECT_FLOAT_EQ(rect->Pivot().x, 0.5f);
}

TEST_F(FillBarTest, MaskFillBarTweensTheWidthOverTheCurvesTime) {
    auto rect = Rect("Mask");
    rect->SetSizeDelta({0.0f, 30.0f});
    auto bar = Bar<MaskFillBar>([&](MaskFillBar& b) {
        b.target = rect;
        b.widthRange = {0.0f, 200.0f};
        // The length of the tween depends on the size of the change: a step of 0.5 takes 1 s on
        // this curve. The same 0.5 of the range 0 to 200 is a width of 100.
        b.durationByDelta = tween::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
    });
    Frames(1);
    bar->Model()->Set(0.5f);
    Frames(10, 0.05); // 0.5 s of the curve's 1 s
    // At half the time the width is already past 50, half its way, so the tween must be quicker at
    // the start than at the end. The 11 frames after this bring the time to 1.05 s.
    EXPECT_GT(rect->SizeDelta().x, 50.0f);
    EXPECT_LT(rect->SizeDelta().x, 100.0f);
    Frames(11, 0.05);
    EXPECT_FLOAT_EQ(rect->SizeDelta().x, 100.0f);
    EXPECT_FLOAT_EQ(rect->SizeDelta().y, 30.0f);
}

TEST_F(FillBarTest, SliderFillBarTextColourAndValue) {
    const engine::Color filling{1, 1, 0, 1};
    const engine::Color filled{0, 1, 0, 1};
    auto sliderObject = Object("Slider");
    auto slider = sliderObject->AddComponent<engine::Slider>();
    auto label = Object("Label");
    auto text = label->AddComponent<engine::Text>();
    auto view = label->AddComponent<TextView>();
    auto fill = Object("FillImage")->AddComponent<engine::Image>();
    auto bar = Bar<SliderFillBar>([&](SliderFillBar& b) {
        b.slider = slider;
        b.textView = view;
        b.fillGraphics = {fill};
        b.fillingColor = filling;
        b.filledColor = filled;
        b.maxAmount = 10;
        b.Model()->Set(10.0f);
    });
    EXPECT_EQ(text->GetText(), "10/10");
    EXPECT_EQ(fill->GetColor(), filled);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    // The text drops the fraction, so 9.7 reads as 9 and 10 appears just when it is reached. The
    // slider keeps the exact share, 9.7 / 10 = 0.97, and the colour falls back to the filling one.
    bar->Model()->Set(9.7f);
    EXPECT_EQ(text->GetText(), "9/10");
    EXPECT_EQ(fill->GetColor(), filling);
    EXPECT_FLOAT_EQ(slider->Value(), 0.97f);
    bar->overrideTextToMax = true;
    bar->Model()->Set(10.0f);
    EXPECT_EQ(text->GetText(), "MAX");
}

TEST_F(FillBarTest, SliderFillBarCountsFromTheOldAmount) {
    auto slider = Object("Slider")->AddComponent<engine::Slider>();
    auto label = Object("Label");
    auto text = label->AddComponent<engine::Text>();
    auto view = label->AddComponent<TextView>();
    auto bar = Bar<SliderFillBar>([&](SliderFillBar& b) {
        b.slider = slider;
        b.textView = view;
        b.maxAmount = 10;
        b.animateDuration = 0.5f;
        b.Model()->Set(2.0f);
    });
    // Lets the opening count finish, so that the next change starts from a settled 2.
    Frames(20);
    EXPECT_EQ(text->GetText(), "2/10");
    bar->Model()->Set(8.0f);
    EXPECT_EQ(text->GetText(), "2/10");
    // 0.2 s of the 0.5 s count, so the text must be somewhere between the two amounts.
    Frames(4, 0.05);
    EXPECT_NE(text->GetText(), "2/10");
    EXPECT_NE(text->GetText(), "8/10");
    // A new amount completes the running count first, then counts on from the last amount.
    bar->Model()->Set(4.0f);
    EXPECT_EQ(text->GetText(), "8/10");
    Frames(20);
    EXPECT_EQ(text->GetText(), "4/10");
    EXPECT_FLOAT_EQ(slider->Value(), 0.4f);
}

TEST_F(FillBarTest, StepsToWholeNumbersWithDividers) {
    auto slider = Object("Slider")->AddComponent<engine::Slider>();
    auto label = Object("Label");
    auto text = label->AddComponent<engine::Text>();
    auto view = label->AddComponent<TextView>();
    std::vector<sys::Ref<engine::GameObject>> dividers;
    for (int i = 0; i < 5; ++i) {
        dividers.push_back(Object("Divider" + std::to_string(i)));
    }
    auto bar = Bar<FillBarStepToWholeNumbers>([&](FillBarStepToWholeNumbers& b) {
        b.slider = slider;
        b.dividers = dividers;
        b.currentValueText = view;
        b.range = {0, 5};
        b.useNormalizedValue = true;
        // Half of the range 0 to 5 is 2.5, which the whole-number slider holds as 2; the text
        // shows the same 2.
        b.Model()->Set(0.5f);
    });
    EXPECT_TRUE(slider->WholeNumbers());
    EXPECT_FLOAT_EQ(slider->Value(), 2.0f);
    EXPECT_EQ(text->GetText(), "2");
    // From 2 to 5 there are three steps, so the first three of the five dividers are on and the
    // other two off.
    bar->SetRange({2, 5});
    std::vector<bool> active;
    for (const auto& d : dividers) {
        active.push_back(d->ActiveSelf());
    }
    EXPECT_EQ(active, (std::vector<bool>{true, true, true, false, false}));
}
