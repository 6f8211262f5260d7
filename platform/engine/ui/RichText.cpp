/*
 * Turns tagged text into coloured runs, breaks the runs into positioned pieces and shifts those
 * pieces to suit an alignment. Parse makes the runs, Layout measures them through the current
 * metrics, and Align then edits Layout's result in place, so the steps follow in that order. The
 * installed metrics pointer and its generation counter are shared by all texts, and replacing the
 * metrics asks for a layout rebuild.
 */
#include "engine/ui/RichText.h"

#include "engine/ui/LayoutElement.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

// The widest monospace advance a tag may ask for, in em.
constexpr float MaxMonospaceEm = 100.0f;

// Fixed proportions close to DejaVu Sans, so headless layout resembles the window's.
class DefaultMetrics final : public ITextMetrics {
public:
    float Advance(const std::string& utf8, float size, const Font*) override {
        float total = 0.0f;
        for (unsigned char c : utf8) {
            // Continuation bytes (10xxxxxx) add nothing, so a character of several bytes counts
            // once. "Ab c" at size 10 gives (0.68 + 0.58 + 0.32 + 0.58) * 10 = 21.6.
            if ((c & 0xC0) == 0x80) {
                continue;
            }
            total += c == ' ' ? 0.32f : (c >= 'A' && c <= 'Z' ? 0.68f : 0.58f);
        }
        return total * size;
    }
    float LineHeight(float size, const Font*) override { return 1.17f * size; }
};

DefaultMetrics defaultMetrics;
ITextMetrics* installed = nullptr;
std::uint64_t generation = 1;

// The high bits of the lead byte give the length: 110 means two bytes, 1110 three, 11110 four. A
// stray continuation byte or an invalid lead counts as one, so a caller that steps by the result
// moves forward on malformed text too.
std::size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead >> 5) == 0x6) {
        return 2;
    }
    if ((lead >> 4) == 0xE) {
        return 3;
    }
    if ((lead >> 3) == 0x1E) {
        return 4;
    }
    return 1;
}

// Works byte by byte and keeps the length, so offsets found in the lowered copy also hold in the
// original. The unsigned char parameter matters, since tolower is undefined for negative values
// other than EOF.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string Unquote(std::string v) {
    // The length check keeps a lone quote character from being taken as both the opening and the
    // closing one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

// The value of `key=` inside a tag body ("sprite name=\"coin\" index=2").
std::optional<std::string> Attribute(const std::string& body, const std::string& key) {
    // The search runs on a lowered copy while the value is cut from the original, so a sprite name
    // keeps its case. `key` itself must be given in lower case.
    std::string lower = Lower(body);
    std::size_t pos = 0;
    while ((pos = lower.find(key + "=", pos)) != std::string::npos) {
        // The key has to open the body or follow a space, so a longer word that merely ends in the
        // key does not match.
        if (pos == 0 || lower[pos - 1] == ' ') {
            std::size_t start = pos + key.size() + 1;
            std::size_t end = start;
            if (end < body.size() && (body[end] == '"' || body[end] == '\'')) {
                // A quoted value may contain spaces and runs to the same quote character; without
                // a closing quote it takes the rest of the body.
                char q = body[end];
                end = body.find(q, end + 1);
                end = end == std::string::npos ? body.size() : end + 1;
            } else {
                end = body.find(' ', start);
                end = end == std::string::npos ? body.size() : end;
            }
            return Unquote(body.substr(start, end - start));
        }
        pos += key.size();
    }
    return std::nullopt;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

} // namespace

ITextMetrics& TextMetrics::Current() {
    return installed ? *installed : defaultMetrics;
}
void TextMetrics::Install(ITextMetrics* metrics) {
    // The pointer and the counter change before the rebuild is requested, so measuring done from
    // then on uses the new metrics. The counter also moves when null brings the default back.
    installed = metrics;
    ++generation;
    LayoutRebuilder::MarkAllForRebuild();
}

std::uint64_t TextMetrics::Generation() {
    return generation;
}

std::optional<Color> RichText::ParseColor(const std::string& raw) {
    // A leading '#' selects the hex form, where one bad digit or an unlisted digit count gives no
    // colour; anything else is looked up as a name, ignoring case.
    std::string v = Unquote(raw);
    if (!v.empty() && v[0] == '#') {
        std::string hex = v.substr(1);
        std::vector<int> d;
        for (char c : hex) {
            int h = HexDigit(c);
            if (h < 0) {
                return std::nullopt;
            }
            d.push_back(h);
        }
        auto byte = [&](std::size_t i) { return static_cast<float>(d[i] * 16 + d[i + 1]) / 255.0f; };
        // A single digit stands for itself doubled: 8 becomes 8 * 17 = 136, which is 0x88, and F
        // becomes 255.
        auto nibble = [&](std::size_t i) { return static_cast<float>(d[i] * 17) / 255.0f; };
        switch (d.size()) {
        case 3:
            return Color{nibble(0), nibble(1), nibble(2), 1.0f};
        case 4:
            return Color{nibble(0), nibble(1), nibble(2), nibble(3)};
        case 6:
            return Color{byte(0), byte(2), byte(4), 1.0f};
        case 8:
            return Color{byte(0), byte(2), byte(4), byte(6)};
        default:
            return std::nullopt;
        }
    }
    static const std::pair<const char*, Color> names[] = {
        {"white", Color::white()},
        {"black", Color::black()},
        {"red", Color::red()},
        {"green", Color::green()},
        {"blue", Color::blue()},
        {"yellow", Color::yellow()},
        {"grey", Color::gray()},
        {"gray", Color::gray()},
        {"orange", Color{1.0f, 0.5f, 0.0f, 1.0f}},
        {"purple", Color{0.63f, 0.125f, 0.94f, 1.0f}},
        {"clear", Color::clear()},
    };
    std::string lower = Lower(v);
    for (const auto& [name, color] : names) {
        if (lower == name) {
            return color;
        }
    }
    return std::nullopt;
}

std::vector<TextRun> RichText::Parse(const std::string& text, Color baseColor, bool rich) {
    std::vector<TextRun> runs;
    // Plain text gives one run even when it is empty, whereas empty rich text gives no runs.
    if (!rich) {
        TextRun run;
        run.text = text;
        run.color = baseColor;
        runs.push_back(std::move(run));
        return runs;
    }
    // Colours and fixed advances are stacks, so a closing tag returns to the enclosing value. The
    // bottom entries are not popped, which keeps back() valid when closers outnumber openers.
    std::vector<Color> colors{baseColor};
    std::vector<float> mono{0.0f};
    // Negative means no override. Otherwise it replaces the alpha of whichever colour is on top of
    // the stack, and it stays in force across colour tags.
    float alphaOverride = -1.0f;
    std::string pending;
    auto currentColor = [&] {
        Color c = colors.back();
        return alphaOverride >= 0.0f ? c.WithAlpha(alphaOverride) : c;
    };
    // Closes the collected text as a run with the current style, so it has to run before a tag
    // changes that style. Empty text makes no run.
    auto flush = [&] {
        if (!pending.empty()) {
            TextRun run;
            run.text = std::move(pending);
            run.color = currentColor();
            run.monospaceEm = mono.back();
            runs.push_back(std::move(run));
            pending.clear();
        }
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            pending += text[i++];
            continue;
        }
        std::size_t close = text.find('>', i + 1);
        // With no '>' left, the rest of the text cannot hold a tag and is kept as written.
        if (close == std::string::npos) {
            pending += text.substr(i);
            break;
        }
        std::string body = text.substr(i + 1, close - i - 1);
        std::string lower = Lower(body);
        // The name ends at the first '=' or space, so "color=#FF0000" gives "color"; a tag without
        // either is its own name.
        std::string name = lower.substr(0, lower.find_first_of("= "));
        bool handled = true;
        if (name == "color") {
            auto value = Attribute(body, "color");
            auto c = value ? ParseColor(*value) : std::nullopt;
            if (c) {
                flush();
                colors.push_back(*c);
            } else {
                handled = false;
            }
        } else if (name == "/color") {
            flush();
            if (colors.size() > 1) {
                colors.pop_back();
            }
        } else if (name == "alpha") {
            auto value = Attribute(body, "alpha");
            auto c = value ? ParseColor(*value + "000000") : std::nullopt;
            // Takes '#' and exactly two characters: "#80" gives 128 / 255, about 0.5. Two
            // characters that are not hex digits drop the override, and the tag is still consumed.
            if (value && value->size() == 3 && (*value)[0] == '#') {
                flush();
                int hi = HexDigit((*value)[1]), lo = HexDigit((*value)[2]);
                alphaOverride = hi < 0 || lo < 0 ? -1.0f : static_cast<float>(hi * 16 + lo) / 255.0f;
            } else {
                (void)c;
                handled = false;
            }
        } else if (name == "mspace") {
            auto value = Attribute(body, "mspace");
            if (value) {
                flush();
                std::string v = Lower(*value);
                // Counters write the width in the current culture: "0,56em" in German.
                std::replace(v.begin(), v.end(), ',', '.');
                // Text without a leading number reads as 0, and a width of 0 makes Layout use the
                // font's own advances.
                float n = std::strtof(v.c_str(), nullptr);
                // Plain numbers and pixels are pixels at the 36-pixel reference size.
                bool em = v.find("em") != std::string::npos;
                // "18px" and "18" both become 18 / 36 = 0.5 em, while "0.5em" is taken directly.
                float width = em ? n : n / 36.0f;
                // Non-finite widths are ignored (the tag still pairs with its closing one); others
                // are bounded, so that no text can push the layout to infinity.
                mono.push_back(std::isfinite(width) ? std::clamp(width, 0.0f, MaxMonospaceEm) : mono.back());
            } else {
                handled = false;
            }
        } else if (name == "/mspace") {
            flush();
            if (mono.size() > 1) {
                mono.pop_back();
            }
        } else if (name == "sprite") {
            // The text before the picture becomes its own run first, so the order of the runs
            // matches the order on the line.
            flush();
            TextRun run;
            run.isSprite = true;
            run.color = currentColor();
            if (auto n = Attribute(body, "name")) {
                run.spriteName = *n;
            }
            // index= wins over the short form <sprite=N>. With neither, the index stays -1 and the
            // name has to identify the picture.
            if (auto idx = Attribute(body, "index")) {
                run.spriteIndex = std::atoi(idx->c_str());
            } else if (auto direct = Attribute(body, "sprite")) {
                run.spriteIndex = std::atoi(direct->c_str());
            }
            if (auto tint = Attribute(body, "color")) {
                if (auto c = ParseColor(*tint)) {
                    run.color = *c;
                }
            }
            runs.push_back(std::move(run));
        } else if (name == "br") {
            // The break travels as a newline inside the current run, and Layout turns it into a
            // new line.
            pending += '\n';
        } else if (name == "b" || name == "/b" || name == "i" || name == "/i" || name == "u" ||
                   name == "/u" || name == "s" || name == "/s" || name == "size" || name == "/size" ||
                   name == "/alpha" || name == "nobr" || name == "/nobr") {
            // The other tags in this group do not flush, so the text on both sides of a <b> stays
            // in one run.
            if (name == "/alpha") {
                flush();
                alphaOverride = -1.0f;
            }
        } else {
            handled = false;
        }
        if (handled) {
            i = close + 1;
        } else {
            // Gives up just the '<' and scans on from the next character, so a tag inside the
            // unknown one is still found: "<x<br>" yields "<x" and a line break.
            pending += text[i++];
        }
    }
    flush();
    return runs;
}

std::string RichText::StripTags(const std::string& text) {
    std::string out;
    // Going through Parse keeps the result in step with what is shown: unknown tags stay as text
    // and <br> becomes a newline.
    for (const auto& run : Parse(text, Color::white(), true)) {
        out += run.text;
    }
    return out;
}

TextLayoutResult TextLayout::Layout(const std::vector<TextRun>& runs, const TextLayoutSettings& s) {
    ITextMetrics& m = TextMetrics::Current();
    TextLayoutResult result;
    float lineHeight = m.LineHeight(s.fontSize, s.font);
    // A lineSpacing of 10 at font size 40 adds 0.01 * 10 * 40 = 4 units between lines.
    float lineAdvance = lineHeight + s.lineSpacing * 0.01f * s.fontSize;
    bool wrap = s.wrap && s.wrapWidth > 0.0f;
    int line = 0;
    float x = 0.0f;
    // The line's width without its trailing blanks.
    float inkRight = 0.0f;

    // Records the width of the finished line and starts the next, so lineWidths gets one entry per
    // line, empty lines included.
    auto endLine = [&] {
        result.lineWidths.push_back(inkRight);
        result.width = std::max(result.width, inkRight);
        ++line;
        x = 0.0f;
        inkRight = 0.0f;
    };
    bool wrapped = false;
    auto place = [&](TextPiece piece, bool blank) {
        // Blanks do not wrap; they may run past the edge of the old line. A word wider than the
        // whole width stays put when it starts a line, since x is 0 there and wrapping would not
        // help. The small tolerance absorbs rounding in the summed widths.
        if (wrap && !blank && x > 0.0f && x + piece.width > s.wrapWidth + 0.001f) {
            endLine();
            wrapped = true;
        }
        if (blank && wrapped && x == 0.0f) {
            return; // blanks where a line wrapped are dropped
        }
        wrapped = false;
        piece.x = x;
        piece.y = -static_cast<float>(line) * lineAdvance;
        piece.height = lineHeight;
        piece.line = line;
        x += piece.width;
        // Blanks move the pen but not the ink edge, so "ab " is as wide as "ab" for alignment.
        if (!blank) {
            inkRight = x;
        }
        // Neighbouring words of one colour become one piece.
        if (!piece.isSprite && !piece.monospace && !result.pieces.empty()) {
            // Widths are added instead of measured again, so the end of the merged piece agrees
            // with the x given to the next one. Sprites and fixed-advance cells stay separate
            // because each has its own box.
            TextPiece& last = result.pieces.back();
            if (!last.isSprite && !last.monospace && last.line == piece.line &&
                last.color.ExactlyEquals(piece.color)) {
                last.text += piece.text;
                last.width += piece.width;
                return;
            }
        }
        result.pieces.push_back(std::move(piece));
    };

    for (const auto& run : runs) {
        if (run.isSprite) {
            TextPiece p;
            p.isSprite = true;
            p.spriteName = run.spriteName;
            p.spriteIndex = run.spriteIndex;
            p.color = run.color;
            // A sprite is one font size wide and is placed like a word, so it can wrap to the next
            // line.
            p.width = s.fontSize;
            place(std::move(p), false);
            continue;
        }
        const std::string& t = run.text;
        std::size_t i = 0;
        while (i < t.size()) {
            if (t[i] == '\n') {
                endLine();
                wrapped = false;
                ++i;
                continue;
            }
            TextPiece p;
            p.color = run.color;
            bool blank = t[i] == ' ' || t[i] == '\t';
            // With a fixed advance each character, blanks included, gets its own cell, so a line
            // may wrap between any two characters. The min keeps a sequence cut off at the end of
            // the run inside the string.
            if (run.monospaceEm > 0.0f) {
                std::size_t n = std::min(Utf8Length(static_cast<unsigned char>(t[i])), t.size() - i);
                p.text = t.substr(i, n);
                p.width = run.monospaceEm * s.fontSize;
                p.monospace = true;
                i += n;
            } else if (blank) {
                p.text = t.substr(i, 1);
                p.width = m.Advance(p.text, s.fontSize, s.font);
                ++i;
            } else {
                // A word reaches to the next blank, newline or end of the run. A word whose colour
                // changes midway is thus placed in two parts and may wrap between them.
                std::size_t end = i;
                while (end < t.size() && t[end] != ' ' && t[end] != '\t' && t[end] != '\n') {
                    ++end;
                }
                p.text = t.substr(i, end - i);
                p.width = m.Advance(p.text, s.fontSize, s.font);
                i = end;
            }
            place(std::move(p), blank);
        }
    }
    // Closes the last line, so even a text without runs counts as one line of width 0.
    endLine();
    result.lineCount = line;
    // Spacing lies between lines and not below the last: three lines of height 10 with an advance
    // of 12 take 10 + 2 * 12 = 34.
    result.height = line > 0 ? lineHeight + static_cast<float>(line - 1) * lineAdvance : 0.0f;
    return result;
}

void TextLayout::Align(TextLayoutResult& layout, Vector2 size, TextAlignment alignment, float, const Font*) {
    // Relies on the enumerators standing in rows of three, left to right and top to bottom. Center
    // is 4: 4 % 3 = 1 and 4 / 3 = 1, so both factors are 0.5. The shifts are added to the pieces,
    // so a layout should be aligned just once.
    int a = static_cast<int>(alignment);
    float h = static_cast<float>(a % 3) * 0.5f;
    float v = static_cast<float>(a / 3) * 0.5f;
    // With y pointing up, moving down is negative: a 40-high text centred in a height of 100
    // shifts by -30.
    float dy = -(size.y - layout.height) * v;
    for (auto& p : layout.pieces) {
        // Each line is shifted by its own width without trailing blanks, so those do not push a
        // centred or right-aligned line to the left.
        float lineWidth =
            p.line < static_cast<int>(layout.lineWidths.size()) ? layout.lineWidths[p.line] : 0.0f;
        p.x += (size.x - lineWidth) * h;
        p.y += dy;
    }
}

} // namespace engine
