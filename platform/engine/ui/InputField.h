// A one-line text entry. A press selects and so focuses it; while focused it takes the frame's
// typed text in order (characters, Backspace, Return), Return submits and lets go of the focus, and
// losing the selection ends the edit. Its text component shows the value, the placeholder shows
// while the value is empty and the field unfocused, and the caret stands after the text while it is
// focused. Drawn as its parts are: both renderers draw the texts and images it switches.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "rx/Subject.h"

#include <string>

namespace engine {

struct InputFieldSettings {
    // Shows the value; its rich text is switched off, so that typed tags stay text.
    sys::Ref<Text> textComponent;
    sys::Ref<Graphic> placeholder;
    // Placed on the text component's rectangle, after the last character.
    sys::Ref<Graphic> caret;
    // The most characters (code points) the value holds; 0 for no limit.
    int characterLimit = 0;
    bool operator==(const InputFieldSettings&) const = default;
};

class InputField : public Selectable {
public:
    InputField() = default;
    // A copy has no subscribers of its own and is not focused.
    InputField(const InputField& other)
        : sys::Object(other), Selectable(other), settings_(other.settings_), text_(other.text_) {}
    ENGINE_CLONEABLE(InputField)
    void RemapReferences(const CloneMap& map) override {
        Selectable::RemapReferences(map);
        map.Remap(settings_.textComponent, settings_.placeholder, settings_.caret);
    }

    // The field's own settings; Selectable::Settings() holds the selectable's.
    const InputFieldSettings& Settings() const { return settings_; }
    using Selectable::SetSettings;
    void SetSettings(InputFieldSettings settings);

    const std::string& GetText() const { return text_; }
    // Cut to the character limit; the value stream hears of a change.
    void SetText(std::string text) { Apply(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Apply(std::move(text), false); }

    bool IsFocused() const { return focused_; }
    // Selects the field, which focuses it (when active and interactable).
    void ActivateInputField();
    // Lets go of the selection, which ends the edit.
    void DeactivateInputField();

    // Every change of the value, typed or set.
    sys::Ref<rx::IObservable<std::string>> OnValueChangedAsObservable() const { return onValueChanged_; }
    // Return pressed while focused, with the value.
    sys::Ref<rx::IObservable<std::string>> OnSubmitAsObservable() const { return onSubmit_; }
    // The focus lost (submitted, another object pressed, the field disabled), with the value.
    sys::Ref<rx::IObservable<std::string>> OnEndEditAsObservable() const { return onEndEdit_; }

    void OnSelect(PointerEventData& eventData) override;
    void OnDeselect(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Apply(std::string text, bool notify);
    // Edits the value by what was typed; true when Return was among it.
    bool Type(const std::string& typed);
    void EndEdit();
    void Refresh();
    void PlaceCaret();

    InputFieldSettings settings_;
    std::string text_;
    bool focused_ = false;
    sys::Ref<rx::Subject<std::string>> onValueChanged_ = sys::MakeRef<rx::Subject<std::string>>();
    sys::Ref<rx::Subject<std::string>> onSubmit_ = sys::MakeRef<rx::Subject<std::string>>();
    sys::Ref<rx::Subject<std::string>> onEndEdit_ = sys::MakeRef<rx::Subject<std::string>>();
};

} // namespace engine
