/*
 * Holds a UTF-8 value, edits it from the frame's typed input while focused, and mirrors it into a
 * text, a placeholder and a caret. New values pass through Apply, which cuts them to the limit,
 * stores them, refreshes the parts and then notifies if asked. Focus begins in OnSelect and
 * finishes in EndEdit, whether submit, deselection, disabling or lost interactivity leads there.
 */
#include "engine/ui/InputField.h"

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; counting, cutting and erasing below treat any
// other byte as the start of a code point.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t CodePoints(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuationByte(c); }));
}

// The first `limit` code points of `text`.
std::string CutTo(std::string text, std::size_t limit) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The cut falls on the first byte of the code point past the limit, so no character is
        // split: "aéb" with limit 2 stops at byte 3 and keeps "aé".
        if (!IsContinuationByte(text[i]) && seen++ == limit) {
            text.resize(i);
            break;
        }
    }
    return text;
}

void PopCodePoint(std::string& text) {
    while (!text.empty() && IsContinuationByte(text.back())) {
        text.pop_back();
    }
    if (!text.empty()) {
        text.pop_back();
    }
}

float AlongAxis(TextAlignment alignment, bool horizontal, float room) {
    // Reads the alignment as a cell of a 3x3 grid, row by row: index 5 is column 2, row 1, giving
    // all of the room horizontally and half of it vertically.
    const int index = static_cast<int>(alignment);
    const int step = horizontal ? index % 3 : index / 3;
    return room * 0.5f * static_cast<float>(step);
}

} // namespace

void InputField::SetSettings(InputFieldSettings settings) {
    settings_ = std::move(settings);
    if (settings_.textComponent) {
        settings_.textComponent->SetRichTextEnabled(false);
        settings_.textComponent->SetWordWrapping(false);
    }
    // Puts the current value through the new limit, without notifying even if it gets shorter.
    Apply(text_, false);
}

void InputField::Apply(std::string text, bool notify) {
    if (settings_.characterLimit > 0) {
        text = CutTo(std::move(text), static_cast<std::size_t>(settings_.characterLimit));
    }
    // Compared while text_ still holds the old value; subscribers are told last, when the parts
    // have the new one.
    const bool changed = text != text_;
    text_ = std::move(text);
    Refresh();
    if (changed && notify) {
        onValueChanged_->OnNext(text_);
    }
}

void InputField::ActivateInputField() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        Select();
    }
}

void InputField::DeactivateInputField() {
    auto* engine = Engine::CurrentOrNull();
    // Another object's selection is left alone. If clearing the selection already reached EndEdit
    // through OnDeselect, the call below finds the focus gone and does not publish again.
    if (focused_ && engine && engine->Events().CurrentSelectedGameObject() == GetGameObject()) {
        engine->Events().SetSelectedGameObject(nullptr);
    }
    EndEdit();
}

void InputField::OnSelect(PointerEventData& eventData) {
    Selectable::OnSelect(eventData);
    if (IsInteractable()) {
        focused_ = true;
        Refresh();
    }
}

void InputField::OnDeselect(PointerEventData& eventData) {
    Selectable::OnDeselect(eventData);
    EndEdit();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Refresh();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) {
        return;
    }
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    auto* engine = Engine::CurrentOrNull();
    const bool submitted = engine && Type(engine->GetInput().InputString());
    if (submitted) {
        onSubmit_->OnNext(text_);
        DeactivateInputField();
        return;
    }
    PlaceCaret();
}

bool InputField::Type(const std::string& typed) {
    const auto limit = static_cast<std::size_t>(std::max(0, settings_.characterLimit));
    // Edits collect in a copy, so several keys in one frame give at most one change notification.
    // At limit 3, "abc" with Backspace and 'd' typed becomes "abd".
    std::string edited = text_;
    // The rest of a character refused at the limit: a part of one would be no text.
    bool skipping = false;
    for (char c : typed) {
        if (IsContinuationByte(c)) {
            if (!skipping) {
                edited += c;
            }
            continue;
        }
        skipping = false;
        if (c == '\b') {
            PopCodePoint(edited);
        } else if (c == '\n' || c == '\r') {
            // Text typed before Return is stored first, so the submit carries it; anything after
            // Return in the same string is dropped.
            Apply(std::move(edited), true);
            return true;
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            // Other control characters are no text.
        } else if (limit > 0 && CodePoints(edited) >= limit) {
            skipping = true;
        } else {
            edited += c;
        }
    }
    Apply(std::move(edited), true);
    return false;
}

void InputField::EndEdit() {
    if (!focused_) {
        return;
    }
    // Cleared before publishing, so a subscriber that deactivates the field again returns early
    // above.
    focused_ = false;
    Refresh();
    onEndEdit_->OnNext(text_);
}

void InputField::Refresh() {
    if (settings_.textComponent) {
        settings_.textComponent->SetText(text_);
    }
    if (settings_.placeholder) {
        settings_.placeholder->SetEnabled(text_.empty() && !focused_);
    }
    if (settings_.caret) {
        settings_.caret->SetEnabled(focused_);
        if (focused_) {
            PlaceCaret();
        }
    }
}

void InputField::PlaceCaret() {
    if (!settings_.caret || !settings_.textComponent) {
        return;
    }
    auto caret = std::dynamic_pointer_cast<RectTransform>(settings_.caret->GetGameObject()->GetTransform());
    auto area =
        std::dynamic_pointer_cast<RectTransform>(settings_.textComponent->GetGameObject()->GetTransform());
    if (!caret || !area) {
        return;
    }
    const Text& text = *settings_.textComponent;
    const auto& layout = text.LayoutInRect();
    const float lineHeight = TextMetrics::Current().LineHeight(text.FontSize(), text.GetFont().get());
    Vector2 at;
    // With no piece to stand after, the caret goes where alignment puts an empty line: height 40,
    // line height 20 and middle give y = -10.
    if (layout.pieces.empty()) {
        const Vector2 size = area->Size();
        at = {AlongAxis(text.Alignment(), true, size.x),
              -AlongAxis(text.Alignment(), false, size.y - lineHeight)};
    } else {
        const auto& last = layout.pieces.back();
        at = {last.x + last.width, last.y};
    }
    caret->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    caret->SetPivot({0.0f, 1.0f});
    caret->SetSizeDelta({std::max(2.0f, text.FontSize() * 0.08f), lineHeight});
    caret->SetAnchoredPosition(at);
}

} // namespace engine
