/*
 * Drives the text components and reads back the string or colour that reaches the engine's text
 * component. A Set call stores arguments in slots, an optional format combines them, and the
 * result is written to that component; the presenters, the version text and the dots animator are
 * checked at the same far end. Object, text and view come from the fixture and are rebuilt for
 * each test, while the number abbreviation cases need no engine and pin a culture instead.
 * AmountView and UserIdText are wired while their object is inactive, so that enabling finds their
 * fields filled.
 */
#include "UI/Text/AmountView.h"
#include "UI/Text/FloatExtensionMethods.h"
#include "UI/Text/IntExtensionMethods.h"
#include "UI/Text/IntReferenceTextView.h"
#include "UI/Text/NumericAbbreviationHelpers.h"
#include "UI/Text/TextTrailingDotsAnimator.h"
#include "UI/Text/TextView.h"
#include "UI/Text/UserIdText.h"
#include "UI/Text/VersionText.h"
#include "common/UI/UiTest.h"
#include "engine/Application.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "system/CultureInfo.h"

#include <gtest/gtest.h>

using namespace Kavo::UI;

namespace {

using TextViewTest = TextObjectTest<TextView>;

} // namespace

// The text is compared after each step and not just at the end of a scenario, so a rule about
// leftover state fails at the step that breaks it.
TEST_F(TextViewTest, RenderRuleScenarios) {
    struct Step {
        const char* what;
        std::function<void(TextView&)> act;
        const char* shown;
    };
    struct Scenario {
        const char* name;
        const char* format;
        int count;
        std::vector<Step> steps;
    };
    // Two rows turn on what is kept between calls. With "{1}{0}" an array set of p and q shows
    // "qp", yet z at slot 0 then shows "z" and not "qz", because the array was rendered without
    // being stored. When "{0}-{1}" is set after z, filling slot 1 gives "-a": the new format
    // starts with empty slots and z is not carried over.
    const std::vector<Scenario> scenarios = {
        {"format fills argument 0",
         "x{0}",
         1,
         {{"set 5", [](TextView& v) { v.Set("5"); }, "x5"},
          {"set 7 at 0", [](TextView& v) { v.Set("7", 0); }, "x7"}}},
        {"new format waits for the next set",
         "",
         0,
         {{"set z", [](TextView& v) { v.Set("z"); }, "z"},
          {"format", [](TextView& v) { v.SetFormatString("{0}-{1}", 2); }, "z"},
          {"set a at 1", [](TextView& v) { v.Set("a", 1); }, "-a"}}},
        {"no format shows the argument", "", 0, {{"set a", [](TextView& v) { v.Set("a"); }, "a"}}},
        {"clear then set makes one slot again",
         "[{0}]",
         1,
         {{"set q", [](TextView& v) { v.Set("q"); }, "[q]"},
          {"clear", [](TextView& v) { v.Clear(); }, ""},
          {"set a", [](TextView& v) { v.Set("a"); }, "a"}}},
        {"array set leaves the stored slots",
         "{1}{0}",
         2,
         {{"set p q",
           [](TextView& v) {
               v.Set(std::vector<std::string>{"p", "q"});
           },
           "qp"},
          {"set z at 0", [](TextView& v) { v.Set("z", 0); }, "z"}}},
        {"object argument uses its text form",
         "{0}!",
         1,
         {{"set 42", [](TextView& v) { v.Set(sys::Any(42), 0); }, "42!"}}},
        {"alignment and escaped braces",
         "{{{0,3}}}",
         1,
         {{"set a", [](TextView& v) { v.Set("a"); }, "{  a}"}}},
    };
    for (const auto& s : scenarios) {
        // One view serves all rows, so Clear has to drop the previous row's format and slots
        // first. A row with an empty format then runs with no format at all.
        view->Clear();
        if (s.format[0] != '\0') {
            view->SetFormatString(s.format, s.count);
        }
        for (const auto& step : s.steps) {
            step.act(*view);
            EXPECT_EQ(Shown(), step.shown) << s.name << ": " << step.what;
        }
    }
}

TEST_F(TextViewTest, FailuresRenderNothing) {
    // Without a format the view has a single slot, so 1 and -1 are both out of range, and the
    // failed calls leave the shown text alone.
    view->Set("a");
    EXPECT_THROW(view->Set("b", 1), sys::IndexOutOfRangeException);
    EXPECT_THROW(view->Set("b", -1), sys::IndexOutOfRangeException);
    EXPECT_EQ(Shown(), "a");

    // Two slots are reserved but the format asks for argument 3. SetFormatString accepts this; the
    // mismatch surfaces at the next Set, before the text is replaced, so "a" stays.
    view->SetFormatString("{0}{3}", 2);
    EXPECT_THROW(view->Set("x", 0), sys::FormatException);
    EXPECT_EQ(Shown(), "a");

    EXPECT_THROW(view->SetFormatString("{0}", -1), sys::OverflowException);
    // After Clear there is no format to render, and an empty argument array has no first element
    // to show in its place.
    view->Clear();
    EXPECT_THROW(view->SetText(std::vector<sys::Any>{}), sys::IndexOutOfRangeException);
}

// Slot 0 is left unset and renders as nothing instead of failing, so a view can be filled one
// argument at a time.
TEST_F(TextViewTest, NullArgumentRendersEmpty) {
    view->SetFormatString("<{0}|{1}>", 2);
    view->Set("b", 1);
    EXPECT_EQ(Shown(), "<|b>");
}

TEST_F(TextViewTest, ObservableSetShowsEveryValueUntilDisposed) {
    view->SetFormatString("{0} gold", 1);
    auto amount = sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(12000);
    // The property hands over its current value on subscribing, so 12000 shows before any change.
    // Disposing the handle ends the link and leaves the last text in place.
    auto handle = view->Set<std::int32_t>(amount, 0);
    EXPECT_EQ(Shown(), "12000 gold");
    amount->SetValue(5);
    EXPECT_EQ(Shown(), "5 gold");
    handle->Dispose();
    amount->SetValue(6);
    EXPECT_EQ(Shown(), "5 gold");

    // A subject holds no current value, so the old text stays until OnNext. 0.1f has to print as
    // 0.1, not with the extra digits it gains when widened to double.
    auto floats = sys::MakeRef<rx::Subject<float>>();
    auto floatHandle = view->Set<float>(floats, 0);
    floats->OnNext(0.1f);
    EXPECT_EQ(Shown(), "0.1 gold");
    floatHandle->Dispose();
}

TEST_F(TextViewTest, ColourOpacityAndColourTween) {
    view->SetColor(engine::Color{1, 0, 0, 1});
    // Opacity replaces the alpha alone: red stays and 1 becomes 0.5.
    view->SetOpacity(0.5f);
    EXPECT_EQ(text->GetColor(), (engine::Color{1, 0, 0, 0.5f}));
    auto tween = view->DOColor(engine::Color{0, 0, 1, 1}, 0.2f);
    // Two frames reach 0.1 s of the 0.2 s tween. The check only asks for a blue strictly between
    // the ends, so it does not depend on the easing; four more frames pass the end.
    Frames(2, 0.05);
    const engine::Color mid = text->GetColor();
    EXPECT_GT(mid.b, 0.0f);
    EXPECT_LT(mid.b, 1.0f);
    Frames(4, 0.05);
    EXPECT_EQ(text->GetColor(), (engine::Color{0, 0, 1, 1}));
}

TEST(NumericAbbreviationTest, AbbreviatesFrom10kUpwards) {
    CultureScope invariant(sys::CultureInfo::InvariantCulture());
    struct Case {
        std::int32_t amount;
        const char* text;
    };
    // Values below 10000 are printed whole, and so are negative ones of any size tried here. From
    // 10000 on the amount is divided by 1000 and rounded to one decimal, and a zero decimal is
    // dropped: 10050 gives 10.05 and so 10.1k, 99999 gives 99.999 and so 100k. Thousands stay the
    // unit even for 1234567.
    const Case cases[] = {{9999, "9999"},     {10000, "10k"},     {10050, "10.1k"},
                          {12345, "12.3k"},   {99999, "100k"},    {1234567, "1234.6k"},
                          {-20000, "-20000"}, {-50000, "-50000"}, {0, "0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(NumericAbbreviationHelpers::AbbreviateTo10k(c.amount), c.text) << c.amount;
    }
}

TEST(NumericAbbreviationTest, CurrencyTextIsMonospaced) {
    CultureScope invariant(sys::CultureInfo::InvariantCulture());
    EXPECT_EQ(IntExtensionMethods::ToAbbreviatedCurrencyString(12345, 0.6f), "<mspace=0.6em>12.3k</mspace>");
    EXPECT_EQ(FloatExtensionMethods::ToAbbreviatedCurrencyString(12345.9f, 0.6f),
              "<mspace=0.6em>12.3k</mspace>");
    // The float becomes a whole number first; -0.5 turns into -1, so the fraction is not simply
    // cut off towards zero.
    EXPECT_EQ(FloatExtensionMethods::ToAbbreviatedCurrencyString(-0.5f, 1.0f), "<mspace=1em>-1</mspace>");
    // Saturated at the int range, then divided in single precision (which has no tenths there).
    EXPECT_EQ(FloatExtensionMethods::ToAbbreviatedCurrencyString(1e20f, 1.0f),
              "<mspace=1em>2147484k</mspace>");
}

TEST(NumericAbbreviationTest, DecimalSeparatorFollowsTheCulture) {
    // The separator comes from the current culture, which is why the other abbreviation tests pin
    // the invariant one.
    CultureScope german(sys::CultureInfo::Get("de-DE"));
    EXPECT_EQ(NumericAbbreviationHelpers::AbbreviateTo10k(12345), "12,3k");
    EXPECT_EQ(IntExtensionMethods::ToAbbreviatedCurrencyString(12345, 0.6f), "<mspace=0,6em>12,3k</mspace>");
}

TEST_F(TextViewTest, IntReferenceTextViewShowsItsModel) {
    auto presenter = object->AddComponent<IntReferenceTextView>();
    // The model's starting value is rendered as soon as the component is added, with no frame run.
    EXPECT_EQ(Shown(), "0");
    presenter->Model()->Set(42);
    EXPECT_EQ(Shown(), "42");
}

TEST_F(TextViewTest, MissingModelShowsEmptyText) {
    class ObjectTextView : public ReactiveReferenceTextView<engine::Object> {};
    // The old text is there to prove that a null model overwrites the label and does not just skip
    // it.
    view->Set("old");
    auto presenter = object->AddComponent<ObjectTextView>();
    EXPECT_EQ(Shown(), "");
}

TEST_F(TextViewTest, AmountViewFollowsTheAssetAndItsProperty) {
    auto amountView = Object("Amount");
    auto amountText = amountView->AddComponent<engine::Text>();
    amountView->SetActive(false);
    auto amounts = amountView->AddComponent<AmountView>();
    auto first = sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(3);
    auto second = sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(40);
    amounts->amount->Set(first);
    amountView->SetActive(true);
    EXPECT_EQ(amountText->GetText(), "3");
    // Replacing the property moves the subscription: the 4 given to the first one must not show,
    // and changes of the second must.
    amounts->amount->Set(second);
    first->SetValue(4);
    EXPECT_EQ(amountText->GetText(), "40");
    second->SetValue(41);
    EXPECT_EQ(amountText->GetText(), "41");
    // Disabling drops the subscription but keeps the last text.
    amountView->SetActive(false);
    second->SetValue(42);
    EXPECT_EQ(amountText->GetText(), "41");
}

TEST_F(TextViewTest, UserIdTextCopiesTheCurrentId) {
    auto buttonObject = Object("Copy");
    auto button = buttonObject->AddComponent<engine::Button>();
    object->SetActive(false);
    auto userId = object->AddComponent<UserIdText>();
    userId->copyButton = button;
    userId->Model()->Set(std::string("u7"));
    object->SetActive(true);
    EXPECT_EQ(Shown(), "u7");
    // The id changes after enabling, so the press has to read the model at that moment and not a
    // copy taken earlier.
    userId->Model()->Set(std::string("u8"));
    button->Press();
    EXPECT_EQ(engine::Application::SystemCopyBuffer(), "u8");
    // The button sits on another object and can still be pressed. The buffer is emptied first,
    // since a leftover "u8" would look like a fresh copy.
    object->SetActive(false);
    engine::Application::SetSystemCopyBuffer("");
    button->Press();
    EXPECT_EQ(engine::Application::SystemCopyBuffer(), "");
}

TEST_F(TextViewTest, VersionTextShowsTheApplicationsVersion) {
    // The format must be in place before the component is added, because a new format shows up
    // only with the next set. The 1.2 is the version given to the engine by the fixture.
    view->SetFormatString("v{0}", 1);
    object->AddComponent<VersionText>();
    EXPECT_EQ(Shown(), "v1.2");
}

TEST_F(TextViewTest, TrailingDotsCycleEachInterval) {
    view->Set("Loading");
    auto dots = object->AddComponent<TextTrailingDotsAnimator>();
    dots->textView = view;
    dots->intervalTimeSeconds = 0.1f;
    std::vector<std::string> seen;
    for (int i = 0; i < 10; ++i) {
        Frames(1, 0.1);
        seen.push_back(Shown());
    }
    // Frame length equals the interval, so each frame is one step. The cycle has four states, from
    // no dots to three, and ten frames show it wrapping twice.
    const std::vector<std::string> expected{"Loading",  "Loading.",  "Loading..",  "Loading...", "Loading",
                                            "Loading.", "Loading..", "Loading...", "Loading",    "Loading."};
    EXPECT_EQ(seen, expected);
}

// With a format the dots replace argument 0 and the fixed part stays. No view is assigned here,
// yet the dots reach the one on the same object; a limit of two dots makes a cycle of three
// states.
TEST_F(TextViewTest, TrailingDotsWithAFormatFillOnlyTheDots) {
    view->SetFormatString("Wait{0}", 1);
    view->Set("");
    auto dots = object->AddComponent<TextTrailingDotsAnimator>();
    dots->intervalTimeSeconds = 0.1f;
    dots->trailingDots = 2;
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        Frames(1, 0.1);
        seen.push_back(Shown());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Wait", "Wait.", "Wait..", "Wait"}));
}
