/*
 * Turns a DrawFrame into SDL calls. Paint clears the target and passes each command through
 * WithClip, which sets the clip rectangle and calls DrawGeometry or DrawTexts once per visible
 * region. Pictures and rasterised texts are kept as textures of the one renderer, so the painter
 * has to be destroyed before that renderer. FontCache opens the fonts for both painting and
 * measuring and has to outlive the painter. Engine coordinates have y up and SDL's have y down, so
 * positions are flipped with the screen's height on the way.
 */
#include "engine/render/SdlPainter.h"

#include "engine/Engine.h"
#include "system/Log.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace engine {

namespace {

// Relative paths are taken from the asset root. Without an engine or a root they stay as they are
// and so depend on the working directory.
std::string ResolvePath(const std::string& path) {
    if (path.empty() || path[0] == '/') {
        return path;
    }
    if (auto* e = Engine::CurrentOrNull(); e && !e->Assets().Root().empty()) {
        return e->Assets().Root() + "/" + path;
    }
    return path;
}

// An installed game carries its font in its assets; a build from source uses the system's.
std::string DefaultFont() {
    if (auto* e = Engine::CurrentOrNull(); e && !e->Assets().Root().empty()) {
        std::string own = e->Assets().Root() + "/Fonts/DejaVuSans.ttf";
        if (std::FILE* f = std::fopen(own.c_str(), "rb")) {
            std::fclose(f);
            return own;
        }
    }
    return DefaultFontPath;
}

// Clamps first, since a product of tints may leave 0..1 and would wrap in eight bits; 0.5 gives
// 128.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f));
}

// Flips y and rounds outwards, so a partly covered pixel stays inside the clip. With height 100, x
// 10.2..20.5 and y 30..40.5 become x 10, y 59, width 11, height 11.
SDL_Rect ToSdl(const Rect& r, int height) {
    int x0 = static_cast<int>(std::floor(r.XMin()));
    int x1 = static_cast<int>(std::ceil(r.XMax()));
    int y0 = static_cast<int>(std::floor(static_cast<float>(height) - r.YMax()));
    int y1 = static_cast<int>(std::ceil(static_cast<float>(height) - r.YMin()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// An absent `a` means unbounded, but an absent result means nothing is left, so a result must not
// be passed back in as `a`. Rectangles that only touch along an edge count as apart.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) {
        return b;
    }
    float x0 = std::max(a->XMin(), b.XMin()), y0 = std::max(a->YMin(), b.YMin());
    float x1 = std::min(a->XMax(), b.XMax()), y1 = std::min(a->YMax(), b.YMax());
    if (x1 <= x0 || y1 <= y0) {
        return std::nullopt;
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

} // namespace

// --- FontCache ---

FontCache::FontCache() {
    ready_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ready_) {
        sys::Log::Error(std::string("Text drawing is off: ") + TTF_GetError());
    }
}

FontCache::~FontCache() {
    for (auto& [key, font] : fonts_) {
        if (font) {
            TTF_CloseFont(font);
        }
    }
}

// Fonts are kept by resolved path and clamped size. A fallback font is stored under the path that
// was asked for, and a failure is stored as null, so neither the opening nor the warning is
// repeated for that pair. The cache owns the fonts; callers must not close them.
TTF_Font* FontCache::Get(const Font* font, int pixelSize) {
    if (!ready_) {
        return nullptr;
    }
    pixelSize = std::clamp(pixelSize, 1, 512);
    const std::string fallback = DefaultFont();
    std::string path = font && !font->FilePath().empty() ? ResolvePath(font->FilePath()) : fallback;
    auto key = std::make_pair(path, pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) {
        return it->second;
    }
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
    if (!f && path != fallback) {
        f = TTF_OpenFont(fallback.c_str(), pixelSize);
    }
    if (!f) {
        sys::Log::Warning("Cannot open the font " + path + ": " + TTF_GetError());
    }
    fonts_[key] = f;
    return f;
}

float FontCache::Advance(const std::string& utf8, float size, const Font* font) {
    // Measured at a fixed size and scaled, so layout does not depend on hinting at each size.
    constexpr int reference = 64;
    TTF_Font* f = Get(font, reference);
    int w = 0, h = 0;
    if (!f || utf8.empty() || TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) {
        return 0.0f;
    }
    // A text 320 pixels wide at the reference size of 64 advances 80 at size 16.
    return static_cast<float>(w) * size / static_cast<float>(reference);
}

float FontCache::LineHeight(float size, const Font* font) {
    constexpr int reference = 64;
    TTF_Font* f = Get(font, reference);
    // Without a font, lines still get a height, so layout does not collapse: size 20 gives 23.4.
    return f ? static_cast<float>(TTF_FontLineSkip(f)) * size / static_cast<float>(reference) : 1.17f * size;
}

// --- SdlPainter ---

SdlPainter::~SdlPainter() {
    for (auto& [path, t] : textures_) {
        if (t.texture) {
            SDL_DestroyTexture(t.texture);
        }
    }
    for (auto& cached : texts_) {
        SDL_DestroyTexture(cached.texture.texture);
    }
}

std::size_t SdlPainter::TextKeyHash::operator()(const TextKey& key) const {
    std::size_t h = std::hash<std::string_view>{}(key.text);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(std::hash<const void*>{}(key.font));
    mix(static_cast<std::size_t>(key.style));
    mix(static_cast<std::size_t>(key.rgb));
    return h;
}

// Looks the text up by font, style, colour and content, and rasterises it only on a miss. A hit
// moves its node to the front, which leaves the iterators in the index valid. Failures are not
// kept, so they are tried again at the next draw. The returned pointer holds only until its entry
// is evicted by a later call.
const SdlPainter::Texture* SdlPainter::TextTexture(TTF_Font* font, const DrawText& text) {
    const SDL_Color colour{Channel(text.color.r), Channel(text.color.g), Channel(text.color.b), 255};
    const TextKey key{font, TTF_GetFontStyle(font),
                      (static_cast<std::uint32_t>(colour.r) << 16) |
                          (static_cast<std::uint32_t>(colour.g) << 8) | colour.b,
                      text.text};
    if (auto it = textIndex_.find(key); it != textIndex_.end()) {
        texts_.splice(texts_.begin(), texts_, it->second);
        return &it->second->texture;
    }
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.text.c_str(), colour);
    if (!surface) {
        return nullptr;
    }
    ++rasterisedTexts_;
    Texture made{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!made.texture) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
    texts_.push_front(CachedText{text.text, key, made});
    CachedText& cached = texts_.front();
    // The key copied in still views the caller's string. It must view the node's own copy before
    // it enters the index, or it would dangle once the caller's text is gone.
    cached.key.text = cached.text;
    textIndex_.emplace(cached.key, texts_.begin());
    // Drops the least recently drawn. With room for two, drawing A, B, A, C evicts B. The index
    // entry goes first because its key reads the node's text; the capacity is at least one, so the
    // new front entry stays.
    while (texts_.size() > textCacheCapacity_) {
        CachedText& oldest = texts_.back();
        textIndex_.erase(oldest.key);
        SDL_DestroyTexture(oldest.texture.texture);
        texts_.pop_back();
    }
    return &texts_.front().texture;
}

// A picture that could not be loaded is kept as an entry with a null texture, so the file is not
// read again on every frame and the warning comes once.
const SdlPainter::Texture* SdlPainter::TextureFor(Sprite& sprite) {
    if (sprite.FilePath().empty()) {
        return nullptr;
    }
    std::string path = ResolvePath(sprite.FilePath());
    auto it = textures_.find(path);
    if (it == textures_.end()) {
        Texture t;
        if (SDL_Surface* surface = IMG_Load(path.c_str())) {
            t.width = surface->w;
            t.height = surface->h;
            t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            SDL_FreeSurface(surface);
        } else {
            sys::Log::Warning("Cannot read the picture " + path + ": " + IMG_GetError());
        }
        it = textures_.emplace(path, t).first;
    }
    if (!it->second.texture) {
        return nullptr;
    }
    // Only a sprite with no size yet takes the picture's; a size set elsewhere is kept.
    if (sprite.Width() == 0 && sprite.Height() == 0) {
        sprite.SetTextureSize(it->second.width, it->second.height);
    }
    return &it->second;
}

void SdlPainter::DrawGeometry(const DrawCommand& c, int height) {
    // Comes before TextureRect is read, because TextureFor may still set the sprite's size.
    const Texture* texture = c.sprite ? TextureFor(*c.sprite) : nullptr;
    Color color = c.color;
    if (c.sprite && !texture) {
        color = c.sprite->PlaceholderColor() * c.color;
    }
    Rect region = c.sprite ? c.sprite->TextureRect() : Rect{};
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(c.vertices.size());
    for (const auto& v : c.vertices) {
        SDL_Vertex out;
        out.position = {v.position.x, static_cast<float>(height) - v.position.y};
        const Color vc = color * v.tint;
        out.color = SDL_Color{Channel(vc.r), Channel(vc.g), Channel(vc.b), Channel(vc.a)};
        if (texture && texture->width > 0 && texture->height > 0) {
            // Maps uv from the sprite's region, in pixels with y up, to the whole texture, with v
            // down. In a 200 x 100 texture with region x 50, y 0, 50 x 50, uv (0.5, 1) is pixel
            // (75, 50) and becomes (0.375, 0.5).
            float px = region.x + v.uv.x * region.width;
            float py = region.y + v.uv.y * region.height;
            out.tex_coord = {px / static_cast<float>(texture->width),
                             1.0f - py / static_cast<float>(texture->height)};
        } else {
            out.tex_coord = {0.0f, 0.0f};
        }
        vertices.push_back(out);
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture->texture, SDL_BLENDMODE_BLEND);
    }
    // With no index list, every three vertices in a row make one triangle.
    SDL_RenderGeometry(renderer_, texture ? texture->texture : nullptr, vertices.data(),
                       static_cast<int>(vertices.size()), nullptr, 0);
}

void SdlPainter::DrawTexts(const DrawCommand& c, int height) {
    TTF_Font* font = nullptr;
    int fontSize = -1;
    for (const auto& t : c.texts) {
        if (t.text.empty() || t.text == " ") {
            continue;
        }
        // The command's texts share one font and mostly one size; looking the font up builds paths.
        if (const int size = static_cast<int>(std::lround(t.pixelSize)); size != fontSize) {
            font = fonts_.Get(c.font, size);
            fontSize = size;
        }
        if (!font) {
            continue;
        }
        const Texture* texture = TextTexture(font, t);
        if (!texture) {
            continue;
        }
        // Alpha is state of the cached texture, which other texts may share, so it is set before
        // every copy.
        SDL_SetTextureAlphaMod(texture->texture, Channel(t.color.a));
        // The text's own x axis on the screen (y up); the picture turns about its top-left corner.
        const float radians = t.angle * 3.14159265f / 180.0f;
        // Centres the text in its cell along its own direction. A 30 wide text in a 40 wide cell
        // shifts by 5, to the right at angle 0 and upwards at 90. A text wider than its cell
        // sticks out equally on both sides.
        const float along =
            t.cellWidth > 0.0f ? (t.cellWidth - static_cast<float>(texture->width)) * 0.5f : 0.0f;
        SDL_FRect dst{t.topLeft.x + along * std::cos(radians),
                      static_cast<float>(height) - (t.topLeft.y + along * std::sin(radians)),
                      static_cast<float>(texture->width), static_cast<float>(texture->height)};
        if (t.angle == 0.0f) {
            SDL_RenderCopyF(renderer_, texture->texture, nullptr, &dst);
        } else {
            const SDL_FPoint corner{0.0f, 0.0f};
            // SDL turns clockwise on a screen whose y points down.
            SDL_RenderCopyExF(renderer_, texture->texture, nullptr, &dst, -static_cast<double>(t.angle),
                              &corner, SDL_FLIP_NONE);
        }
    }
}

// Runs the whole command again for each region, so a command with an excluded rectangle may be
// drawn up to four times, each time seen through another strip.
void SdlPainter::WithClip(const DrawCommand& c, int width, int height,
                          void (SdlPainter::*draw)(const DrawCommand&, int)) {
    Rect screen{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    std::vector<Rect> regions;
    if (c.exclude) {
        // Outside a rectangle is up to four strips around it.
        const Rect& e = *c.exclude;
        Rect strips[4] = {Rect::MinMaxRect(screen.XMin(), screen.YMin(), e.XMin(), screen.YMax()),
                          Rect::MinMaxRect(e.XMax(), screen.YMin(), screen.XMax(), screen.YMax()),
                          Rect::MinMaxRect(e.XMin(), screen.YMin(), e.XMax(), e.YMin()),
                          Rect::MinMaxRect(e.XMin(), e.YMax(), e.XMax(), screen.YMax())};
        for (const auto& s : strips) {
            if (auto r = Intersect(c.clip, s)) {
                regions.push_back(*r);
            }
        }
        // The excluded rectangle hides all of the clip. Without this return the empty list would
        // be taken below for an unclipped command and everything would show.
        if (regions.empty()) {
            return;
        }
    } else if (c.clip) {
        auto r = Intersect(c.clip, screen);
        if (!r) {
            return;
        }
        regions.push_back(*r);
    }
    if (regions.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        (this->*draw)(c, height);
        return;
    }
    for (const auto& r : regions) {
        SDL_Rect clip = ToSdl(r, height);
        // Without a clip, Intersect returns a strip unchanged, even an empty one: an excluded
        // rectangle starting at x 0 has a left strip of no width, which is skipped here.
        if (clip.w <= 0 || clip.h <= 0) {
            continue;
        }
        SDL_RenderSetClipRect(renderer_, &clip);
        (this->*draw)(c, height);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlPainter::Paint(const DrawFrame& frame, int width, int height) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Channel(frame.background.r), Channel(frame.background.g),
                           Channel(frame.background.b), 255);
    SDL_RenderClear(renderer_);
    for (const auto& c : frame.commands) {
        WithClip(c, width, height,
                 c.kind == DrawCommand::Kind::Text ? &SdlPainter::DrawTexts : &SdlPainter::DrawGeometry);
    }
}

} // namespace engine
