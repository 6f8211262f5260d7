// The base of the text views: a text component, an optional composite format with numbered
// arguments, and the rule that turns them into the displayed text. Without a format the view
// shows its first argument as it is.
#pragma once

#include "engine/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "system/Any.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Kavo::UI {

// The designer-set fields of TextViewBase, copied whole with its object.
struct TextViewBaseSettings {
    // The text component shown; null means the one on the same object.
    sys::Ref<engine::Text> text;
    std::string format;
    std::int32_t formatArgumentCount = 0;
    bool operator==(const TextViewBaseSettings&) const = default;
};

class TextViewBase : public engine::Behaviour, public TextViewBaseSettings {
public:
    TextViewBase() = default;
    TextViewBase(const TextViewBase& other)
        : sys::Object(other), engine::Behaviour(other), TextViewBaseSettings(other) {}
    const TextViewBaseSettings& Settings() const { return *this; }
    void SetSettings(const TextViewBaseSettings& settings) {
        static_cast<TextViewBaseSettings&>(*this) = settings;
    }
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(text); }

    bool IsFormatStringInUse() const { return !format.empty(); }
    const std::optional<std::vector<sys::Any>>& FormatArguments() const { return formatArguments_; }

    // Stores `value` in argument slot `formatArgumentIndex` and renders; the slots are made on
    // demand (max(count, 1) of them). IndexOutOfRangeException outside the slots.
    void SetText(const std::string& value, int formatArgumentIndex);
    void SetText(const sys::Any& value, int formatArgumentIndex);
    // Renders the current format with these arguments; the stored slots stay.
    void SetText(const std::vector<sys::Any>& textArguments);
    // The render rule. FormatException for an argument the format names but is not given; the
    // displayed text then stays.
    void SetText(const std::string& formatString, const std::vector<sys::Any>& arguments);
    // A new format with exactly `count` empty slots; shows nothing new until the next set.
    // OverflowException for a negative count.
    void SetFormat(const std::string& formatString, std::int32_t count);
    void ClearAll();

    void SetTextColor(engine::Color color);
    engine::Color GetTextColor() const;
    void SetTextOpacity(float opacity);
    std::string GetText() const;

protected:
    void Awake() override;
    engine::Text& RequireText() const;

private:
    std::vector<sys::Any>& Arguments();

    std::optional<std::vector<sys::Any>> formatArguments_;
};

} // namespace Kavo::UI
