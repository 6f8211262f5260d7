// Draws a DrawFrame onto an SDL renderer (a window's or a software one over a surface): sprites
// through SDL_image, text through SDL_ttf, masks as clip rectangles. Also the text metrics of the
// fonts it draws with.
#pragma once

#include "engine/ui/DrawList.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <map>
#include <string>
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
    SdlPainter(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {}
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // Clears to the frame's background and draws its commands on a screen `width` x `height`.
    void Paint(const DrawFrame& frame, int width, int height);

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    const Texture* TextureFor(Sprite& sprite);
    void DrawGeometry(const DrawCommand& c, int height);
    void DrawTexts(const DrawCommand& c, int height);
    void WithClip(const DrawCommand& c, int width, int height,
                  void (SdlPainter::*draw)(const DrawCommand&, int));

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    std::map<std::string, Texture> textures_;
};

} // namespace engine
