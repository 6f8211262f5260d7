/*
 * Turns arguments and an optional format into the text of one text component. The setters by index
 * put a value in its slot and then render all slots, while those that take a list render that list
 * and leave the slots alone. Both paths end in the SetText overload that takes a format, which
 * reaches the component through RequireText.
 */
#include "UI/Text/TextViewBase.h"

#include "engine/GameObject.h"
#include "system/CultureInfo.h"
#include "system/Exceptions.h"
#include "system/Format.h"

#include <algorithm>

namespace Kavo::UI {

void TextViewBase::Awake() {
    if (!text) {
        text = GetComponent<engine::Text>();
    }
}

// A call may come before Awake has run, so the lookup is repeated here and its result kept, which
// is why this const method casts const away.
engine::Text& TextViewBase::RequireText() const {
    auto& self = const_cast<TextViewBase&>(*this);
    if (!self.text) {
        self.text = GetComponent<engine::Text>();
    }
    if (!self.text) {
        throw sys::NullReferenceException("The text view on '" + Name() + "' has no text component.");
    }
    return *self.text;
}

std::vector<sys::Any>& TextViewBase::Arguments() {
    if (!formatArguments_) {
        // A count of 0 still gives one slot, so a view without a format can take index 0.
        formatArguments_.emplace(static_cast<std::size_t>(std::max(formatArgumentCount, 1)));
    }
    return *formatArguments_;
}

void TextViewBase::SetText(const std::string& value, int formatArgumentIndex) {
    SetText(sys::Any(value), formatArgumentIndex);
}

void TextViewBase::SetText(const sys::Any& value, int formatArgumentIndex) {
    auto& arguments = Arguments();
    if (formatArgumentIndex < 0 || static_cast<std::size_t>(formatArgumentIndex) >= arguments.size()) {
        throw sys::IndexOutOfRangeException();
    }
    // Stored before rendering, so the value stays in its slot even when the format throws.
    arguments[static_cast<std::size_t>(formatArgumentIndex)] = value;
    SetText(format, arguments);
}

void TextViewBase::SetText(const std::vector<sys::Any>& textArguments) {
    SetText(format, textArguments);
}

void TextViewBase::SetText(const std::string& formatString, const std::vector<sys::Any>& arguments) {
    if (formatString.empty()) {
        if (arguments.empty()) {
            throw sys::IndexOutOfRangeException();
        }
        RequireText().SetText(arguments[0].IsNull() ? std::string() : arguments[0].ToString());
        return;
    }
    // Formatted first, so that a failing format leaves the shown text as it was.
    std::string rendered = sys::Format(sys::CultureInfo::CurrentCulture(), formatString, arguments);
    RequireText().SetText(std::move(rendered));
}

void TextViewBase::SetFormat(const std::string& formatString, std::int32_t count) {
    if (count < 0) {
        throw sys::OverflowException();
    }
    format = formatString;
    formatArgumentCount = count;
    // Old values are dropped. With a count of 0 the list exists but is empty, so setting any index
    // throws until the next SetFormat or ClearAll.
    formatArguments_.emplace(static_cast<std::size_t>(count));
}

void TextViewBase::ClearAll() {
    format.clear();
    // With no list, the next set by index makes a new one with a single slot.
    formatArguments_.reset();
    formatArgumentCount = 0;
    RequireText().SetText(std::string());
}

void TextViewBase::SetTextColor(engine::Color color) {
    RequireText().SetColor(color);
}

engine::Color TextViewBase::GetTextColor() const {
    return RequireText().GetColor();
}

void TextViewBase::SetTextOpacity(float opacity) {
    RequireText().SetAlpha(opacity);
}

std::string TextViewBase::GetText() const {
    return RequireText().GetText();
}

} // namespace Kavo::UI
