/*
 * Drives an InputField through injected clicks, text and key presses and checks its value, focus,
 * caret, placeholder and notifications. The fixture builds the field and records each notification
 * in a list; the tests inject input, run frames with Step so that it takes effect, and compare the
 * lists and the visible state. Typed text counts only after a click has focused the field, so most
 * edits start with ClickField.
 */
#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

using namespace engine;
using uitest::UiTest;

namespace {

// A field of 300 x 60 at the screen's centre (400, 300): its value's text, a placeholder and a caret.
class InputFieldTest : public UiTest {
protected:
    sys::Ref<InputField> field;
    sys::Ref<Text> value;
    sys::Ref<Text> placeholder;
    sys::Ref<Image> caret;
    // Values in the order they were reported, one list per observable, so tests can check how
    // often something was notified as well as what.
    std::vector<std::string> changes, submits, endEdits;
    // Kept so that the destructor can end them; the callbacks hold a pointer to this fixture.
    std::vector<sys::Ref<rx::IDisposable>> subscriptions;

    InputFieldTest() {
        auto object = Child("Field", {300, 60});
        object->AddComponent<Image>();
        field = object->AddComponent<InputField>();
        value = Child("Text", {280, 50}, object)->AddComponent<Text>();
        value->SetAlignment(TextAlignment::Left);
        placeholder = Child("Placeholder", {280, 50}, object)->AddComponent<Text>();
        placeholder->SetText("Amount");
        // The caret is a child of the text object, so its anchored position can be compared with
        // the text's layout coordinates.
        caret = Child("Caret", {2, 2}, value->GetGameObject())->AddComponent<Image>();
        // The field learns its parts only here, after all three exist.
        field->SetSettings({.textComponent = value, .placeholder = placeholder, .caret = caret});
        subscriptions = {
            field->OnValueChangedAsObservable()->Subscribe(
                [this](const std::string& v) { changes.push_back(v); }),
            field->OnSubmitAsObservable()->Subscribe([this](const std::string& v) { submits.push_back(v); }),
            field->OnEndEditAsObservable()->Subscribe(
                [this](const std::string& v) { endEdits.push_back(v); })};
        Step();
    }
    ~InputFieldTest() override {
        // Without this, a notification sent while the scene is torn down could write into lists
        // that are already destroyed.
        for (const auto& s : subscriptions) {
            s->Dispose();
        }
    }
    void ClickField() {
        // The field is centred on the screen, so this point hits it as long as nothing covers it.
        // The click takes effect in the frame that follows.
        engine.GetInput().InjectClick({400, 300});
        Step();
    }
};

TEST_F(InputFieldTest, TypedTextEditsTheValueOnlyWhileFocused) {
    // A limit of 0 means unlimited. The limit counts characters, not bytes, and the two bytes C3
    // A9 are one character: one backspace removes both. With "ab" and limit 3, "c" fills the field
    // and the rest is dropped, giving "abc".
    struct Case {
        const char* name;
        std::string start;
        std::string typed;
        int limit;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"digits and a separator", "", "2.5", 0, "2.5"},
        {"backspace takes the character before", "", "12\b3", 0, "13"},
        {"backspace on nothing", "", "\b\b", 0, ""},
        {"backspace takes a whole character", "7", "\xC3\xA9\b", 0, "7"},
        {"control characters are no text", "", "a\tb\x01", 0, "ab"},
        {"the limit stops whole characters", "ab", "c\xC3\xA9z", 3, "abc"},
        {"a set value is cut to the limit", "abcdef", "", 4, "abcd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Copying the current settings keeps the text, placeholder and caret references while only
        // the limit changes.
        auto settings = field->Settings();
        settings.characterLimit = c.limit;
        field->SetSettings(settings);
        // Set after the limit, which is what cuts "abcdef" to "abcd" in the last case.
        field->SetText(c.start);
        ClickField();
        ASSERT_TRUE(field->IsFocused());
        engine.GetInput().InjectText(c.typed);
        Step();
        EXPECT_EQ(field->GetText(), c.expected);
        EXPECT_EQ(value->GetText(), c.expected);
        // Ends the focus so that the next case starts with its own click, and so that the typing
        // after the loop meets an unfocused field.
        field->DeactivateInputField();
    }
    // Unfocused, typing changes nothing.
    field->SetText("5");
    engine.GetInput().InjectText("6");
    Step();
    EXPECT_EQ(field->GetText(), "5");
}

TEST_F(InputFieldTest, AClickFocusesKeysEditAndReturnSubmits) {
    EXPECT_FALSE(field->IsFocused());
    EXPECT_TRUE(placeholder->Enabled());
    EXPECT_FALSE(caret->Enabled());
    ClickField();
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(engine.Events().CurrentSelectedGameObject(), field->GetGameObject());
    EXPECT_FALSE(placeholder->Enabled()) << "the placeholder gives way to the caret";
    EXPECT_TRUE(caret->Enabled());

    engine.GetInput().InjectText("45");
    Step();
    engine.GetInput().InjectKeyPress(KeyCode::Backspace);
    Step(2);
    engine.GetInput().InjectText("7");
    Step();
    EXPECT_EQ(field->GetText(), "47");
    // Each injected text counts as one change, however many characters it has: "45" is reported
    // once, not as "4" and "45".
    EXPECT_EQ(changes, (std::vector<std::string>{"45", "4", "47"}));
    // The caret stands after the text, on the text's rectangle.
    const auto caretRect = std::dynamic_pointer_cast<RectTransform>(caret->GetGameObject()->GetTransform());
    // Refers into the text's own layout result, so it should be read before the text changes
    // again.
    const auto& pieces = value->LayoutInRect().pieces;
    ASSERT_FALSE(pieces.empty());
    // The right edge of the last laid out piece is where the next character would go.
    EXPECT_FLOAT_EQ(caretRect->AnchoredPosition().x, pieces.back().x + pieces.back().width);
    EXPECT_GT(caretRect->AnchoredPosition().x, 0.0f);

    engine.GetInput().InjectKeyPress(KeyCode::Return);
    Step(2);
    // Return both submits and ends the edit, each reported once with the final value, and also
    // clears the selection.
    EXPECT_EQ(submits, std::vector<std::string>{"47"});
    EXPECT_EQ(endEdits, std::vector<std::string>{"47"});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(engine.Events().CurrentSelectedGameObject(), nullptr);
    EXPECT_FALSE(caret->Enabled());
    EXPECT_FALSE(placeholder->Enabled()) << "the field holds a value";
}

TEST_F(InputFieldTest, APressElsewhereOrDisablingEndsTheEditWithoutSubmitting) {
    // Centred at screen (400, 100) and 60 high, so the click below hits it and misses the field,
    // which covers y 270..330.
    auto other = ImageAt("Other", {0, -200}, {100, 60});
    auto button = other->GetGameObject()->AddComponent<Button>();
    ClickField();
    engine.GetInput().InjectText("9");
    Step();
    engine.GetInput().InjectClick({400, 100});
    Step();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(endEdits, std::vector<std::string>{"9"});
    EXPECT_TRUE(submits.empty());

    ClickField();
    field->GetGameObject()->SetActive(false);
    // No Step in between: deactivating the object ends the edit at once.
    EXPECT_FALSE(field->IsFocused());
    // The second edit typed nothing, yet its end is reported with the unchanged value.
    EXPECT_EQ(endEdits, (std::vector<std::string>{"9", "9"}));

    field->GetGameObject()->SetActive(true);
    field->SetInteractable(false);
    ClickField();
    EXPECT_FALSE(field->IsFocused()) << "a field that is not interactable takes no focus";
}

TEST_F(InputFieldTest, AValueSetFromCodeNotifiesOnceAndShowsWithoutTags) {
    field->SetText("<b>1</b>");
    field->SetText("<b>1</b>");
    field->SetTextWithoutNotify("2");
    // The second identical SetText changes nothing and stays silent, as does SetTextWithoutNotify,
    // although the latter updates the shown text.
    EXPECT_EQ(changes, std::vector<std::string>{"<b>1</b>"});
    EXPECT_EQ(value->GetText(), "2");
    field->SetText("<b>3</b>");
    // A plain Text would drop these tags from its parsed text; the field's text must show them
    // literally.
    EXPECT_EQ(value->GetParsedText(), "<b>3</b>") << "typed tags stay text";
    EXPECT_FALSE(placeholder->Enabled());
    field->SetText("");
    // The placeholder follows the value even when it is set from code and the field was never
    // focused.
    EXPECT_TRUE(placeholder->Enabled());
}

} // namespace
