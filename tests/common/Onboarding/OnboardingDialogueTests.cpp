/*
 * Drives a dialogue presenter on a UI tree built in code and checks which text it shows and when.
 * A series added to the controller becomes the current text, which the presenter receives through
 * the asset and types out as the engine steps. The skip button first completes the text being
 * typed, then moves to the next one, and closes the box after the last. SetUp has to wire all of
 * this before the overlay is activated.
 */
#include "Onboarding/OnboardingDialoguePresenter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "platform/engine/core/EngineTestSupport.h"

#include <gtest/gtest.h>

namespace onboardingtest {
namespace {

using namespace Kavo::Onboarding;

// Accepts an empty list too, so that the refusal can be tested where it happens, in the
// controller's Add.
sys::Ref<OnboardingDialogueConfig> Series(std::vector<std::string> texts) {
    auto config = sys::MakeRef<OnboardingDialogueConfig>();
    config->Texts = std::move(texts);
    return config;
}

// A dialogue box: content, blocker and background handlers, the text in its container, a skip button.
class OnboardingDialogueTest : public enginetest::EngineTest {
protected:
    sys::Ref<OnboardingDialogueController> controller = sys::MakeRef<OnboardingDialogueController>();
    sys::Ref<OnboardingDialogueControllerReactiveAsset> asset =
        sys::MakeRef<OnboardingDialogueControllerReactiveAsset>();
    sys::Ref<OnboardingDialoguePresenter> presenter;

    void SetUp() override {
        asset->ResetValue();
        asset->SetValue(controller);
        auto overlay = engine::CreateUIObject("Dialogue");
        // Kept inactive until the fields below are set, so the presenter is not switched on while
        // its content, text or button is still null.
        overlay->SetActive(false);
        overlay->AddComponent<engine::Canvas>();
        presenter = overlay->AddComponent<OnboardingDialoguePresenter>();
        presenter->Model()->SetAsset(asset);
        auto handler = [&](const char* name) {
            return engine::CreateUIObject(name, overlay->GetTransform())
                ->AddComponent<Kavo::Animations::ActiveHandler>();
        };
        presenter->content = handler("Content");
        presenter->inputBlocker = handler("Blocker");
        presenter->background = handler("Background");
        auto container = engine::CreateUIObject("Container", presenter->content->GetTransform());
        // The cast gives null for any other kind of transform, and the next line would then
        // dereference it.
        presenter->textContainer =
            std::dynamic_pointer_cast<engine::RectTransform>(container->GetTransform());
        // The height of 100 is a starting value that the presenter replaces; the width of 900 must
        // stay as it is.
        presenter->textContainer->SetSizeDelta({900.0f, 100.0f});
        container->AddComponent<engine::Text>();
        presenter->dialogueText = container->AddComponent<Kavo::UI::TextView>();
        presenter->skipButton =
            engine::CreateUIObject("Skip", overlay->GetTransform())->AddComponent<engine::Button>();
        overlay->SetActive(true);
    }
    std::string Typed() const { return presenter->dialogueText->GetText(); }
    // Looks at the content alone. The blocker and the background are checked separately where a
    // test closes the box.
    bool Open() const { return presenter->content->IsActive(); }
};

TEST(OnboardingDialogueSizeTest, TheContainerGrowsByALineEveryFiftyTwoUtf16Units) {
    struct Case {
        const char* name;
        std::string text;
        float height;
    };
    // 52 characters in 104 bytes: counting bytes would call for a second line, counting UTF-16
    // units does not.
    std::string accents;
    for (int i = 0; i < 52; ++i) {
        accents += "\xC3\xA9";
    }
    // One more line adds 67.5 to the height. The emoji case has 51 + 2 = 53 units and the markup
    // case 3 + 49 + 4 = 56, so both need a second line although fewer characters are visible.
    const Case cases[] = {
        {"FiftyTwo", std::string(52, 'a'), 187.5f},
        {"FiftyThree", std::string(53, 'a'), 255.0f},
        {"TwoByteCharactersCountOnce", accents, 187.5f},
        {"AnEmojiCountsTwice", std::string(51, 'a') + "\xF0\x9F\x98\x80", 255.0f},
        {"MarkupCounts", "<b>" + std::string(49, 'a') + "</b>", 255.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OnboardingDialoguePresenter::ContainerHeight(c.text), c.height);
    }
}

TEST_F(OnboardingDialogueTest, PunctuationWaitsAQuarterSecondAndOtherCharactersTwoHundredths) {
    const std::string text = "Hi, yo!";
    controller->Add(Series({text}));
    EXPECT_TRUE(Open());
    EXPECT_EQ(presenter->textContainer->SizeDelta(), (engine::Vector2{900.0f, 187.5f}));
    // The first character appears with Add itself, so its time is 0 and the loop records the ones
    // after it.
    std::vector<double> shownAt{0.0};
    double now = 0.0;
    std::size_t length = Typed().size();
    ASSERT_EQ(length, 1u) << "the first character at once";
    // Steps of a millisecond are fine enough to measure a wait of 0.02 seconds. The limit of 5
    // seconds ends the loop if typing stalls.
    while (presenter->IsTyping() && now < 5.0) {
        engine.Step(0.001);
        now += 0.001;
        if (Typed().size() != length) {
            length = Typed().size();
            shownAt.push_back(now);
        }
    }
    // Equal counts prove that no two characters appeared in the same step. Bytes can be counted as
    // characters here because the text is ASCII.
    ASSERT_EQ(shownAt.size(), text.size());
    // Each entry is the pause after a character and before the next. The third, 0.25, follows the
    // comma; nothing comes after the exclamation mark, so its pause is not measured.
    const double waits[] = {0.02, 0.02, 0.25, 0.02, 0.02, 0.02};
    for (std::size_t i = 1; i < shownAt.size(); ++i) {
        SCOPED_TRACE(i);
        // The tolerance is two and a half steps, since a character can only be seen at the end of
        // a step.
        EXPECT_NEAR(shownAt[i] - shownAt[i - 1], waits[i - 1], 0.0025);
    }
    EXPECT_EQ(Typed(), text);
}

TEST_F(OnboardingDialogueTest, SkipCompletesThenAdvancesAndThePastTheLastCloses) {
    controller->Add(Series({"First text.", "Second."}));
    Step();
    EXPECT_TRUE(presenter->IsTyping());
    // The first press comes during typing and completes the text; only the second one moves on.
    presenter->skipButton->Press();
    EXPECT_EQ(Typed(), "First text.");
    EXPECT_FALSE(presenter->IsTyping());
    presenter->skipButton->Press();
    EXPECT_EQ(controller->CurrentDialogueText()->Value(), "Second.");
    EXPECT_EQ(Typed(), "S");
    StepUntil([this] { return !presenter->IsTyping(); });
    EXPECT_EQ(Typed(), "Second.");
    presenter->skipButton->Press();
    EXPECT_FALSE(Open());
    EXPECT_FALSE(presenter->inputBlocker->IsActive());
    EXPECT_FALSE(presenter->background->IsActive());
}

TEST_F(OnboardingDialogueTest, ANewSeriesRestartsTypingAndAnEqualFirstTextChangesNothing) {
    controller->Add(Series({"Welcome, chief!"}));
    Step(3);
    const auto typedSoFar = Typed();
    int changes = 0;
    auto counting =
        controller->CurrentDialogueText()->Subscribe([&changes](const std::string&) { ++changes; });
    // Subscribing to the property can deliver its current value at once, so the count starts over
    // from here.
    changes = 0;
    // The series is replaced, but its first text equals the current one, so the property does not
    // change and typing is not restarted.
    controller->Add(Series({"Welcome, chief!", "More."}));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Typed(), typedSoFar) << "typing goes on";
    Step();
    EXPECT_GT(Typed().size(), typedSoFar.size());
    controller->Add(Series({"Build a fort."}));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Typed(), "B");
    counting->Dispose();
}

TEST_F(OnboardingDialogueTest, TheTypewriterShowsWholeCharactersOnly) {
    // Five bytes for three characters. The shown size must go 2, 3, 5; a typewriter working by
    // bytes would show half a character at size 1.
    controller->Add(Series({"\xC3\xA9t\xC3\xA9"}));
    EXPECT_EQ(Typed(), "\xC3\xA9");
    StepUntil([this] { return Typed().size() == 3; });
    EXPECT_EQ(Typed(), "\xC3\xA9t");
    StepUntil([this] { return !presenter->IsTyping(); });
    EXPECT_EQ(Typed(), "\xC3\xA9t\xC3\xA9");
}

// Reading the first text of an empty series would be out of range.
TEST_F(OnboardingDialogueTest, AnEmptySeriesIsRefusedAndChangesNothing) {
    controller->Add(Series({"Hello."}));
    EXPECT_THROW(controller->Add(Series({})), sys::ArgumentException);
    EXPECT_EQ(controller->CurrentDialogueText()->Value(), "Hello.");
    // The first press completes "Hello." and the second runs past the end of the series, which
    // proves that the refused one replaced nothing.
    presenter->skipButton->Press();
    presenter->skipButton->Press();
    EXPECT_FALSE(Open()) << "the old series ran on to its end";
}

} // namespace
} // namespace onboardingtest
