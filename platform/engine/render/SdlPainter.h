// Draws a DrawFrame onto an SDL renderer (a window's or a software one over a surface): sprites
// through SDL_image, text through SDL_ttf (each rasterised text kept for the next frames, up to a
// bound), masks as clip rectangles. Also the text metrics of the fonts it draws with.
#pragma once

#include "engine/ui/DrawList.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace engine {

inline constexpr const char* DefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Opens fonts by path and pixel size (shared by painting and measuring).
class FontCache final : public ITextMetrics {
public:
    FontCache();
    ~FontCache() override;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null when the font cannot be opened.
    TTF_Font* Get(const Font* font, int pixelSize);
    float Advance(const std::string& utf8, float size, const Font* font) override;
    float LineHeight(float size, const Font* font) override;
    bool Ready() const { return ready_; }

private:
    bool ready_ = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

class SdlPainter {
public:
    // Enough for every text of a busy screen, so a steady frame rasterises none.
    static constexpr std::size_t DefaultTextCacheCapacity = 1024;

    SdlPainter(SDL_Renderer* renderer, FontCache& fonts,
               std::size_t textCacheCapacity = DefaultTextCacheCapacity)
        : renderer_(renderer), fonts_(fonts),
          textCacheCapacity_(textCacheCapacity > 0 ? textCacheCapacity : 1) {}
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // Clears to the frame's background and draws its commands on a screen `width` x `height`.
    void Paint(const DrawFrame& frame, int width, int height);

    // Texts rasterised since the painter was made: a frame whose texts were all drawn lately adds
    // none.
    std::uint64_t RasterisedTextCount() const { return rasterisedTexts_; }
    // Rasterised texts kept, at most the capacity.
    std::size_t CachedTextCount() const { return textIndex_.size(); }

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    // What decides a rasterised text's pixels (the font stands for its file and size); alpha is
    // applied when drawing, so fading a text rasterises nothing.
    struct TextKey {
        TTF_Font* font = nullptr;
        int style = 0;
        std::uint32_t rgb = 0;
        std::string_view text;
        bool operator==(const TextKey&) const = default;
    };
    struct TextKeyHash {
        std::size_t operator()(const TextKey& key) const;
    };
    struct CachedText {
        std::string text; // owns what the key's view reads
        TextKey key;
        Texture texture;
    };
    const Texture* TextureFor(Sprite& sprite);
    const Texture* TextTexture(TTF_Font* font, const DrawText& text);
    void DrawGeometry(const DrawCommand& c, int height);
    void DrawTexts(const DrawCommand& c, int height);
    void WithClip(const DrawCommand& c, int width, int height,
                  void (SdlPainter::*draw)(const DrawCommand&, int));

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    std::map<std::string, Texture> textures_;
    // Most recently drawn first; list nodes never move, so the index's keys can view their text.
    std::list<CachedText> texts_;
    std::unordered_map<TextKey, std::list<CachedText>::iterator, TextKeyHash> textIndex_;
    std::size_t textCacheCapacity_;
    std::uint64_t rasterisedTexts_ = 0;
};

} // namespace engine
