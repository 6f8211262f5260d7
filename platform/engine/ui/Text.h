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

class Text : public Graphic {
public:
    Text() = default;
    Text(const Text&) = default;
    ENGINE_CLONEABLE(Text)

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    // Null: the default font (DejaVu Sans).
    const sys::Ref<Font>& GetFont() const { return font_; }
    void SetFont(sys::Ref<Font> f);
    float FontSize() const { return fontSize_; }
    void SetFontSize(float s);
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment a) { alignment_ = a; }
    bool WordWrapping() const { return wordWrapping_; }
    void SetWordWrapping(bool v);
    bool RichTextEnabled() const { return richText_; }
    void SetRichTextEnabled(bool v);
    // Extra space between lines in hundredths of an em.
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float v);

    // The text without its tags.
    std::string GetParsedText() const;
    std::vector<TextRun> Runs() const;
    // The text laid out and aligned in the current rectangle (local space, from the top-left).
    // Kept until the text, its settings, its colour, its size or the text metrics change.
    const TextLayoutResult& LayoutInRect() const;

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
        LayoutKey key;
        TextLayoutResult result;
    };
    const std::vector<TextRun>& CachedRuns() const;
    const TextLayoutResult& Measured(CachedLayout& cache, const LayoutKey& key, bool align) const;
    void TextChanged();

    std::string text_;
    sys::Ref<Font> font_;
    float fontSize_ = 36.0f;
    TextAlignment alignment_ = TextAlignment::TopLeft;
    bool wordWrapping_ = true;
    bool richText_ = true;
    float lineSpacing_ = 0.0f;
    // Parsed once per text (and base colour); measured once per key.
    mutable bool runsValid_ = false;
    mutable Color runsColor_;
    mutable std::vector<TextRun> runs_;
    mutable CachedLayout preferredWidth_;
    mutable CachedLayout preferredHeight_;
    mutable CachedLayout inRect_;
};

} // namespace engine
