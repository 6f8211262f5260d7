// A text on a canvas: a string (with rich-text tags), a font and size in canvas units, a colour,
// an alignment inside its rectangle and optional word wrapping.
#pragma once

#include "engine/Asset.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

#include <string>

namespace engine {

class Text : public Graphic {
public:
    Text() = default;
    Text(const Text&) = default;
    ENGINE_CLONEABLE(Text)

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // Null: the default font (DejaVu Sans).
    const sys::Ref<Font>& GetFont() const { return font_; }
    void SetFont(sys::Ref<Font> f) { font_ = std::move(f); }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float s) { fontSize_ = s; }
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment a) { alignment_ = a; }
    bool WordWrapping() const { return wordWrapping_; }
    void SetWordWrapping(bool v) { wordWrapping_ = v; }
    bool RichTextEnabled() const { return richText_; }
    void SetRichTextEnabled(bool v) { richText_ = v; }
    // Extra space between lines in hundredths of an em.
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float v) { lineSpacing_ = v; }

    // The text without its tags.
    std::string GetParsedText() const;
    std::vector<TextRun> Runs() const;
    // The text laid out and aligned in the current rectangle (local space, from the top-left).
    TextLayoutResult LayoutInRect() const;

    // Unwrapped width.
    float PreferredWidth() const override;
    // Height when wrapped at the current width.
    float PreferredHeight() const override;

private:
    std::string text_;
    sys::Ref<Font> font_;
    float fontSize_ = 36.0f;
    TextAlignment alignment_ = TextAlignment::TopLeft;
    bool wordWrapping_ = true;
    bool richText_ = true;
    float lineSpacing_ = 0.0f;
};

} // namespace engine
