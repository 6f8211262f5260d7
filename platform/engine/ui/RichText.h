// Rich text: the tags UI texts use, parsed into runs, and the line layout shared by measuring and
// drawing. Supported: <color=#RRGGBB[AA]>/<color=name> ... </color>, <alpha=#AA>,
// <mspace=N[em|px]> ... </mspace> (every character at one advance), <sprite name="x"> /
// <sprite=N> / <sprite index=N> (an inline picture one line high), <br>; <b>, <i>, <u>, <s>,
// <size=...> and their closers are accepted and dropped. Anything else shows as written.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Font;

struct TextRun {
    std::string text; // UTF-8; empty for a sprite
    Color color;
    // Fixed advance per character, in ems (0: the font's own advances).
    float monospaceEm = 0.0f;
    bool isSprite = false;
    std::string spriteName;
    int spriteIndex = -1;
};

// Measures glyphs; the window and screenshot renderers install one over the real font, headless
// runs without it use fixed proportions.
class ITextMetrics {
public:
    virtual ~ITextMetrics() = default;
    // The advance of a UTF-8 string at `size` pixels (units) in `font` (null: the default font).
    virtual float Advance(const std::string& utf8, float size, const Font* font) = 0;
    // Distance between baselines at `size`.
    virtual float LineHeight(float size, const Font* font) = 0;
};

class TextMetrics {
public:
    static ITextMetrics& Current();
    // Installs `metrics` (null: the fixed-proportion default). The caller keeps it alive.
    static void Install(ITextMetrics* metrics);
    // Changes at every install, so that cached measures are taken again.
    static std::uint64_t Generation();
};

class RichText {
public:
    // Parses `text`; with `rich` false the whole text is one run.
    static std::vector<TextRun> Parse(const std::string& text, Color baseColor, bool rich = true);
    // The text with the tags taken out (sprites count as nothing).
    static std::string StripTags(const std::string& text);
    // "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "white", ...).
    static std::optional<Color> ParseColor(const std::string& value);
};

enum class TextAlignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

// One placed piece of a laid-out text, in the text rectangle's local space (y up, relative to the
// rectangle's top-left corner, so y is 0 or negative).
struct TextPiece {
    std::string text;
    Color color;
    float x = 0.0f;
    // The top of the piece's line.
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool isSprite = false;
    std::string spriteName;
    int spriteIndex = -1;
    // A character in a fixed-advance cell (drawn centred in it).
    bool monospace = false;
    int line = 0;
};

struct TextLayoutResult {
    std::vector<TextPiece> pieces;
    std::vector<float> lineWidths;
    float width = 0.0f;  // the widest line
    float height = 0.0f; // all lines
    int lineCount = 0;
};

struct TextLayoutSettings {
    float fontSize = 36.0f;
    const Font* font = nullptr;
    // Lines wrap at this width when wrapping (<= 0: no wrapping).
    float wrapWidth = 0.0f;
    bool wrap = true;
    // Extra space between lines, in hundredths of an em.
    float lineSpacing = 0.0f;
};

class TextLayout {
public:
    static TextLayoutResult Layout(const std::vector<TextRun>& runs, const TextLayoutSettings& settings);
    // Moves the pieces of `layout` into place inside a rectangle of `size` by the alignment.
    static void Align(TextLayoutResult& layout, Vector2 size, TextAlignment alignment, float fontSize,
                      const Font* font);
};

} // namespace engine
