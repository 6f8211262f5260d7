// A text on a canvas: a string (with rich-text tags), a font and size in canvas units, a colour,
// an alignment inside its rectangle and optional word wrapping.
#pragma once

#include "engine/Asset.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The text's own designer-set fields, beside the graphic's; copied whole with its object.
struct TextSettings {
    std::string text;
    sys::Ref<Font> font;
    float fontSize = 36.0f;
    TextAlignment alignment = TextAlignment::TopLeft;
    bool wordWrapping = true;
    bool richText = true;
    float lineSpacing = 0.0f;
    bool operator==(const TextSettings&) const = default;
};

class Text : public Graphic {
public:
    std::uint32_t KindBits() const override { return Graphic::KindBits() | ComponentKinds::Text; }
    Text() = default;
    // The copy measures and parses its text afresh.
    Text(const Text& other) : sys::Object(other), Graphic(other), settings_(other.settings_) {}
    ENGINE_CLONEABLE(Text)

    // The text's own settings; Graphic::Settings() holds the colour, rays and material.
    const TextSettings& Settings() const { return settings_; }
    using Graphic::SetSettings;
    void SetSettings(const TextSettings& settings);

    const std::string& GetText() const { return settings_.text; }
    void SetText(std::string text);
    // Null: the default font (DejaVu Sans).
    const sys::Ref<Font>& GetFont() const { return settings_.font; }
    void SetFont(sys::Ref<Font> f);
    float FontSize() const { return settings_.fontSize; }
    void SetFontSize(float s);
    TextAlignment Alignment() const { return settings_.alignment; }
    void SetAlignment(TextAlignment a) { settings_.alignment = a; }
    bool WordWrapping() const { return settings_.wordWrapping; }
    void SetWordWrapping(bool v);
    bool RichTextEnabled() const { return settings_.richText; }
    void SetRichTextEnabled(bool v);
    // Extra space between lines in hundredths of an em.
    float LineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float v);

    // The text without its tags.
    std::string GetParsedText() const;
    std::vector<TextRun> Runs() const;
    // The text laid out and aligned in the current rectangle (local space, from the top-left).
    // Kept until the text, its settings, its colour, its size or the text metrics change.
    const TextLayoutResult& LayoutInRect() const;
    // The same for a rectangle of `size`, the current one's size (the drawing list has it at hand).
    const TextLayoutResult& LayoutInRect(Vector2 size) const;
    // Names the layout LayoutInRect gave last: another layout, of this text or any other, has
    // another stamp (what a kept drawing of the text is checked against).
    std::uint64_t LayoutInRectStamp() const { return inRect_.stamp; }

    // Unwrapped width.
    float PreferredWidth() const override;
    // Height when wrapped at the current width.
    float PreferredHeight() const override;

private:
    // What a measured layout was made from.
    struct LayoutKey {
        float fontSize = 0.0f;
        bool wrap = false;
        float wrapWidth = 0.0f;
        float lineSpacing = 0.0f;
        Vector2 size;
        TextAlignment alignment = TextAlignment::TopLeft;
        const Font* font = nullptr;
        std::uint64_t metrics = 0;
        bool operator==(const LayoutKey& o) const {
            return fontSize == o.fontSize && wrap == o.wrap && wrapWidth == o.wrapWidth &&
                   lineSpacing == o.lineSpacing && size.ExactlyEquals(o.size) && alignment == o.alignment &&
                   font == o.font && metrics == o.metrics;
        }
    };
    struct CachedLayout {
        bool valid = false;
        std::uint64_t stamp = 0;
        LayoutKey key;
        TextLayoutResult result;
    };
    const std::vector<TextRun>& CachedRuns() const;
    const TextLayoutResult& Measured(CachedLayout& cache, const LayoutKey& key, bool align) const;
    void TextChanged();

    TextSettings settings_;
    // Parsed once per text (and base colour); measured once per key.
    mutable bool runsValid_ = false;
    mutable Color runsColor_;
    mutable std::vector<TextRun> runs_;
    mutable CachedLayout preferredWidth_;
    mutable CachedLayout preferredHeight_;
    mutable CachedLayout inRect_;
};

} // namespace engine
