// The SDL entry points the engine calls, each opening its library on first use. A headless run draws
// nothing, plays nothing and reads no picture or font, so it never loads SDL, its window and sound
// systems, or the image, font and sound codecs behind SDL_image, SDL_ttf and SDL_mixer; before,
// these were most of the shared libraries loaded before main and most of a headless start.
// A new SDL call in the engine needs its line here (the link names the missing one).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

namespace {

// The values index both arrays in Open, so a new library needs its name at the same position there
// and room for its handle.
enum class Library { Sdl, Image, Ttf, Mixer };

// Opens a library once and keeps it until the process ends; nothing closes it, so function
// pointers taken from it stay valid. SDL_image, SDL_ttf and SDL_mixer depend on SDL themselves,
// and the loader keeps one copy per library name, so all of them share one SDL state with the
// handle opened here.
void* Open(Library library) {
    static void* handles[4] = {};
    static const char* const names[4] = {"libSDL2-2.0.so.0", "libSDL2_image-2.0.so.0", "libSDL2_ttf-2.0.so.0",
                                         "libSDL2_mixer-2.0.so.0"};
    auto index = static_cast<int>(library);
    // Null only means not opened yet. A failed load ends the process, so callers never get a null
    // handle and need no check of their own.
    if (!handles[index]) {
        // RTLD_NOW makes a library with unresolved functions fail here rather than in some later
        // call, and RTLD_LOCAL keeps its names out of the lookups of libraries loaded afterwards.
        handles[index] = dlopen(names[index], RTLD_NOW | RTLD_LOCAL);
        if (!handles[index]) {
            // Goes to stderr with dlerror's text, since SDL_GetError would itself need the SDL
            // library.
            std::fprintf(stderr, "Cannot load %s: %s\n", names[index], dlerror());
            std::abort();
        }
    }
    return handles[index];
}

// The library's own function (looked up in the library, never in this program).
template <class Function> Function Resolve(Library library, const char* name) {
    // Searching the given handle matters: a search through the whole program could find the
    // wrapper of the same name, which would then call itself without end. A function the installed
    // library lacks is noticed at its first call, not at start, and ends the process there.
    void* found = dlsym(Open(library), name);
    if (!found) {
        std::fprintf(stderr, "Cannot find %s: %s\n", name, dlerror());
        std::abort();
    }
    return reinterpret_cast<Function>(found);
}

} // namespace

// Declares `real` inside the calling wrapper. Being a local static, it is looked up on the
// wrapper's first call, once even with several threads, and later calls pay only for the check.
// The pointer's type comes from the SDL header and the looked-up name from the same token, so the
// two cannot drift apart. For example, RF_SDL(Ttf, TTF_Init) resolves "TTF_Init" in Library::Ttf.
#define RF_SDL(library, name) static const auto real = Resolve<decltype(&::name)>(Library::library, #name)

extern "C" {

// SDL
int SDL_Init(Uint32 flags) {
    RF_SDL(Sdl, SDL_Init);
    return real(flags);
}
// Clean-up and query calls open the library like any other, so calling this in a run that used no
// SDL would load SDL just to quit it.
void SDL_Quit(void) {
    RF_SDL(Sdl, SDL_Quit);
    real();
}
// SDL counts the starts of each subsystem, so each successful one needs its own SDL_QuitSubSystem,
// as in the window renderer.
int SDL_InitSubSystem(Uint32 flags) {
    RF_SDL(Sdl, SDL_InitSubSystem);
    return real(flags);
}
void SDL_QuitSubSystem(Uint32 flags) {
    RF_SDL(Sdl, SDL_QuitSubSystem);
    real(flags);
}
Uint32 SDL_WasInit(Uint32 flags) {
    RF_SDL(Sdl, SDL_WasInit);
    return real(flags);
}
// TTF_GetError and IMG_GetError are macros for this name in the SDL2 headers, so the painter's
// font and picture errors are read here as well. That works because the libraries share one copy
// of SDL.
const char* SDL_GetError(void) {
    RF_SDL(Sdl, SDL_GetError);
    return real();
}
SDL_bool SDL_SetHint(const char* name, const char* value) {
    RF_SDL(Sdl, SDL_SetHint);
    return real(name, value);
}
// Milliseconds in 32 bits wrap after about 49.7 days. Unsigned subtraction still gives the time
// passed: from 4294967290 to 5 is 11.
Uint32 SDL_GetTicks(void) {
    RF_SDL(Sdl, SDL_GetTicks);
    return real();
}
int SDL_PollEvent(SDL_Event* event) {
    RF_SDL(Sdl, SDL_PollEvent);
    return real(event);
}
int SDL_PushEvent(SDL_Event* event) {
    RF_SDL(Sdl, SDL_PushEvent);
    return real(event);
}
int SDL_GetDesktopDisplayMode(int displayIndex, SDL_DisplayMode* mode) {
    RF_SDL(Sdl, SDL_GetDesktopDisplayMode);
    return real(displayIndex, mode);
}
SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
    RF_SDL(Sdl, SDL_CreateWindow);
    return real(title, x, y, w, h, flags);
}
void SDL_DestroyWindow(SDL_Window* window) {
    RF_SDL(Sdl, SDL_DestroyWindow);
    real(window);
}
void SDL_GetWindowSize(SDL_Window* window, int* w, int* h) {
    RF_SDL(Sdl, SDL_GetWindowSize);
    real(window, w, h);
}
Uint32 SDL_GetWindowID(SDL_Window* window) {
    RF_SDL(Sdl, SDL_GetWindowID);
    return real(window);
}
void SDL_SetWindowTitle(SDL_Window* window, const char* title) {
    RF_SDL(Sdl, SDL_SetWindowTitle);
    real(window, title);
}
// The caller owns the surface and frees it with SDL_FreeSurface; null means failure.
SDL_Surface* SDL_CreateRGBSurfaceWithFormat(Uint32 flags, int width, int height, int depth, Uint32 format) {
    RF_SDL(Sdl, SDL_CreateRGBSurfaceWithFormat);
    return real(flags, width, height, depth, format);
}
SDL_Surface* SDL_ConvertSurfaceFormat(SDL_Surface* src, Uint32 pixelFormat, Uint32 flags) {
    RF_SDL(Sdl, SDL_ConvertSurfaceFormat);
    return real(src, pixelFormat, flags);
}
void SDL_FreeSurface(SDL_Surface* surface) {
    RF_SDL(Sdl, SDL_FreeSurface);
    real(surface);
}
int SDL_LockSurface(SDL_Surface* surface) {
    RF_SDL(Sdl, SDL_LockSurface);
    return real(surface);
}
void SDL_UnlockSurface(SDL_Surface* surface) {
    RF_SDL(Sdl, SDL_UnlockSurface);
    real(surface);
}
// SDL_BlitSurface is a macro for this name in the SDL2 headers, so blits written that way arrive
// here.
int SDL_UpperBlit(SDL_Surface* src, const SDL_Rect* srcrect, SDL_Surface* dst, SDL_Rect* dstrect) {
    RF_SDL(Sdl, SDL_UpperBlit);
    return real(src, srcrect, dst, dstrect);
}
int SDL_FillRect(SDL_Surface* dst, const SDL_Rect* rect, Uint32 color) {
    RF_SDL(Sdl, SDL_FillRect);
    return real(dst, rect, color);
}
Uint32 SDL_MapRGBA(const SDL_PixelFormat* format, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    RF_SDL(Sdl, SDL_MapRGBA);
    return real(format, r, g, b, a);
}
int SDL_SetSurfaceBlendMode(SDL_Surface* surface, SDL_BlendMode blendMode) {
    RF_SDL(Sdl, SDL_SetSurfaceBlendMode);
    return real(surface, blendMode);
}
int SDL_SetSurfaceAlphaMod(SDL_Surface* surface, Uint8 alpha) {
    RF_SDL(Sdl, SDL_SetSurfaceAlphaMod);
    return real(surface, alpha);
}
int SDL_SetSurfaceColorMod(SDL_Surface* surface, Uint8 r, Uint8 g, Uint8 b) {
    RF_SDL(Sdl, SDL_SetSurfaceColorMod);
    return real(surface, r, g, b);
}
// May return null, for instance when no accelerated driver works; the window renderer then asks
// again for a software one.
SDL_Renderer* SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags) {
    RF_SDL(Sdl, SDL_CreateRenderer);
    return real(window, index, flags);
}
// Draws into the surface's own pixels, so the surface has to outlive the renderer.
SDL_Renderer* SDL_CreateSoftwareRenderer(SDL_Surface* surface) {
    RF_SDL(Sdl, SDL_CreateSoftwareRenderer);
    return real(surface);
}
// Also frees the textures made with the renderer, so whoever destroys textures one by one, as
// SdlPainter does, has to do so first.
void SDL_DestroyRenderer(SDL_Renderer* renderer) {
    RF_SDL(Sdl, SDL_DestroyRenderer);
    real(renderer);
}
int SDL_GetRendererOutputSize(SDL_Renderer* renderer, int* w, int* h) {
    RF_SDL(Sdl, SDL_GetRendererOutputSize);
    return real(renderer, w, h);
}
// Besides scaling what is drawn, this makes SDL report mouse positions in the logical size, which
// PumpEvents counts on when it flips y.
int SDL_RenderSetLogicalSize(SDL_Renderer* renderer, int w, int h) {
    RF_SDL(Sdl, SDL_RenderSetLogicalSize);
    return real(renderer, w, h);
}
int SDL_RenderSetScale(SDL_Renderer* renderer, float scaleX, float scaleY) {
    RF_SDL(Sdl, SDL_RenderSetScale);
    return real(renderer, scaleX, scaleY);
}
int SDL_SetRenderTarget(SDL_Renderer* renderer, SDL_Texture* texture) {
    RF_SDL(Sdl, SDL_SetRenderTarget);
    return real(renderer, texture);
}
int SDL_SetRenderDrawColor(SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    RF_SDL(Sdl, SDL_SetRenderDrawColor);
    return real(renderer, r, g, b, a);
}
int SDL_SetRenderDrawBlendMode(SDL_Renderer* renderer, SDL_BlendMode blendMode) {
    RF_SDL(Sdl, SDL_SetRenderDrawBlendMode);
    return real(renderer, blendMode);
}
int SDL_RenderClear(SDL_Renderer* renderer) {
    RF_SDL(Sdl, SDL_RenderClear);
    return real(renderer);
}
// A null rectangle turns clipping off; WithClip ends that way, so no command's clip leaks into the
// next.
int SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
    RF_SDL(Sdl, SDL_RenderSetClipRect);
    return real(renderer, rect);
}
void SDL_RenderGetClipRect(SDL_Renderer* renderer, SDL_Rect* rect) {
    RF_SDL(Sdl, SDL_RenderGetClipRect);
    real(renderer, rect);
}
int SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
    RF_SDL(Sdl, SDL_RenderFillRect);
    return real(renderer, rect);
}
int SDL_RenderFillRectF(SDL_Renderer* renderer, const SDL_FRect* rect) {
    RF_SDL(Sdl, SDL_RenderFillRectF);
    return real(renderer, rect);
}
int SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* srcrect,
                   const SDL_Rect* dstrect) {
    RF_SDL(Sdl, SDL_RenderCopy);
    return real(renderer, texture, srcrect, dstrect);
}
int SDL_RenderCopyF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* srcrect,
                    const SDL_FRect* dstrect) {
    RF_SDL(Sdl, SDL_RenderCopyF);
    return real(renderer, texture, srcrect, dstrect);
}
int SDL_RenderCopyEx(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* srcrect,
                     const SDL_Rect* dstrect, const double angle, const SDL_Point* center,
                     const SDL_RendererFlip flip) {
    RF_SDL(Sdl, SDL_RenderCopyEx);
    return real(renderer, texture, srcrect, dstrect, angle, center, flip);
}
// The angle is in degrees, clockwise. A null center would turn the picture about its middle, which
// is why DrawTexts passes its corner.
int SDL_RenderCopyExF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* srcrect,
                      const SDL_FRect* dstrect, const double angle, const SDL_FPoint* center,
                      const SDL_RendererFlip flip) {
    RF_SDL(Sdl, SDL_RenderCopyExF);
    return real(renderer, texture, srcrect, dstrect, angle, center, flip);
}
int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                       int numVertices, const int* indices, int numIndices) {
    RF_SDL(Sdl, SDL_RenderGeometry);
    return real(renderer, texture, vertices, numVertices, indices, numIndices);
}
// The pitch is bytes per row, not pixels: a row of 100 RGBA32 pixels takes at least 400.
int SDL_RenderReadPixels(SDL_Renderer* renderer, const SDL_Rect* rect, Uint32 format, void* pixels,
                         int pitch) {
    RF_SDL(Sdl, SDL_RenderReadPixels);
    return real(renderer, rect, format, pixels, pitch);
}
void SDL_RenderPresent(SDL_Renderer* renderer) {
    RF_SDL(Sdl, SDL_RenderPresent);
    real(renderer);
}
SDL_Texture* SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int w, int h) {
    RF_SDL(Sdl, SDL_CreateTexture);
    return real(renderer, format, access, w, h);
}
// The pixels are copied, so the surface can be freed right afterwards, as the painter does with
// texts and pictures.
SDL_Texture* SDL_CreateTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    RF_SDL(Sdl, SDL_CreateTextureFromSurface);
    return real(renderer, surface);
}
int SDL_UpdateTexture(SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch) {
    RF_SDL(Sdl, SDL_UpdateTexture);
    return real(texture, rect, pixels, pitch);
}
int SDL_QueryTexture(SDL_Texture* texture, Uint32* format, int* access, int* w, int* h) {
    RF_SDL(Sdl, SDL_QueryTexture);
    return real(texture, format, access, w, h);
}
void SDL_DestroyTexture(SDL_Texture* texture) {
    RF_SDL(Sdl, SDL_DestroyTexture);
    real(texture);
}
int SDL_SetTextureColorMod(SDL_Texture* texture, Uint8 r, Uint8 g, Uint8 b) {
    RF_SDL(Sdl, SDL_SetTextureColorMod);
    return real(texture, r, g, b);
}
int SDL_SetTextureAlphaMod(SDL_Texture* texture, Uint8 alpha) {
    RF_SDL(Sdl, SDL_SetTextureAlphaMod);
    return real(texture, alpha);
}
int SDL_SetTextureBlendMode(SDL_Texture* texture, SDL_BlendMode blendMode) {
    RF_SDL(Sdl, SDL_SetTextureBlendMode);
    return real(texture, blendMode);
}
int SDL_SetTextureScaleMode(SDL_Texture* texture, SDL_ScaleMode scaleMode) {
    RF_SDL(Sdl, SDL_SetTextureScaleMode);
    return real(texture, scaleMode);
}

// SDL_image
SDL_Surface* IMG_Load(const char* file) {
    // The first picture read or written is what opens SDL_image.
    RF_SDL(Image, IMG_Load);
    return real(file);
}
int IMG_SavePNG(SDL_Surface* surface, const char* file) {
    RF_SDL(Image, IMG_SavePNG);
    return real(surface, file);
}

// SDL_ttf
int TTF_Init(void) {
    RF_SDL(Ttf, TTF_Init);
    return real();
}
// FontCache's constructor asks this first, so making a FontCache opens SDL_ttf and, as its
// dependency, SDL. The result is a count of starts, not just yes or no.
int TTF_WasInit(void) {
    RF_SDL(Ttf, TTF_WasInit);
    return real();
}
void TTF_Quit(void) {
    RF_SDL(Ttf, TTF_Quit);
    real();
}
// At SDL_ttf's default resolution a point is a pixel, so FontCache passes its pixel sizes
// unchanged.
TTF_Font* TTF_OpenFont(const char* file, int ptsize) {
    RF_SDL(Ttf, TTF_OpenFont);
    return real(file, ptsize);
}
void TTF_CloseFont(TTF_Font* font) {
    RF_SDL(Ttf, TTF_CloseFont);
    real(font);
}
// Not for fonts from FontCache: they are stored by size, and a resized one would still be handed
// out for the old size.
int TTF_SetFontSize(TTF_Font* font, int ptsize) {
    RF_SDL(Ttf, TTF_SetFontSize);
    return real(font, ptsize);
}
int TTF_GetFontStyle(const TTF_Font* font) {
    RF_SDL(Ttf, TTF_GetFontStyle);
    return real(font);
}
// The style stays on the font, and FontCache gives the same font to everyone asking for that path
// and size. SdlPainter therefore reads the style into its text key.
void TTF_SetFontStyle(TTF_Font* font, int style) {
    RF_SDL(Ttf, TTF_SetFontStyle);
    real(font, style);
}
void TTF_SetFontOutline(TTF_Font* font, int outline) {
    RF_SDL(Ttf, TTF_SetFontOutline);
    real(font, outline);
}
int TTF_FontHeight(const TTF_Font* font) {
    RF_SDL(Ttf, TTF_FontHeight);
    return real(font);
}
int TTF_FontAscent(const TTF_Font* font) {
    RF_SDL(Ttf, TTF_FontAscent);
    return real(font);
}
int TTF_FontLineSkip(const TTF_Font* font) {
    RF_SDL(Ttf, TTF_FontLineSkip);
    return real(font);
}
// Zero means success, so Advance treats any other result as a text without width.
int TTF_SizeUTF8(TTF_Font* font, const char* text, int* w, int* h) {
    RF_SDL(Ttf, TTF_SizeUTF8);
    return real(font, text, w, h);
}
// Fails with null on an empty text; DrawTexts skips those beforehand.
SDL_Surface* TTF_RenderUTF8_Blended(TTF_Font* font, const char* text, SDL_Color fg) {
    RF_SDL(Ttf, TTF_RenderUTF8_Blended);
    return real(font, text, fg);
}
SDL_Surface* TTF_RenderUTF8_Blended_Wrapped(TTF_Font* font, const char* text, SDL_Color fg,
                                            Uint32 wrapLength) {
    RF_SDL(Ttf, TTF_RenderUTF8_Blended_Wrapped);
    return real(font, text, fg, wrapLength);
}

// SDL_mixer
int Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize) {
    RF_SDL(Mixer, Mix_OpenAudio);
    return real(frequency, format, channels, chunksize);
}
void Mix_CloseAudio(void) {
    RF_SDL(Mixer, Mix_CloseAudio);
    real();
}
int Mix_QuerySpec(int* frequency, Uint16* format, int* channels) {
    RF_SDL(Mixer, Mix_QuerySpec);
    return real(frequency, format, channels);
}
int Mix_AllocateChannels(int numchans) {
    RF_SDL(Mixer, Mix_AllocateChannels);
    return real(numchans);
}
// Needs headers that declare this as a function; where it is a macro over Mix_LoadWAV_RW, this
// definition would not compile.
Mix_Chunk* Mix_LoadWAV(const char* file) {
    RF_SDL(Mixer, Mix_LoadWAV);
    return real(file);
}
void Mix_FreeChunk(Mix_Chunk* chunk) {
    RF_SDL(Mixer, Mix_FreeChunk);
    real(chunk);
}
// `loops` counts the repeats after the first play: 0 plays once, 2 plays three times, -1 goes on
// until halted. Channel -1 takes a free one, and the result is the channel used, or -1 when it
// could not play.
int Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
    RF_SDL(Mixer, Mix_PlayChannel);
    return real(channel, chunk, loops);
}
Mix_Chunk* Mix_GetChunk(int channel) {
    RF_SDL(Mixer, Mix_GetChunk);
    return real(channel);
}
// With channel -1 this gives the number of channels playing rather than a yes or no.
int Mix_Playing(int channel) {
    RF_SDL(Mixer, Mix_Playing);
    return real(channel);
}
// Volumes run from 0 to 128, so half is 64; a negative volume changes nothing and only reads the
// current one.
int Mix_Volume(int channel, int volume) {
    RF_SDL(Mixer, Mix_Volume);
    return real(channel, volume);
}
void Mix_Pause(int channel) {
    RF_SDL(Mixer, Mix_Pause);
    real(channel);
}
void Mix_Resume(int channel) {
    RF_SDL(Mixer, Mix_Resume);
    real(channel);
}
// Channel -1 stops all of them, as it also pauses or resumes all in the two calls above.
int Mix_HaltChannel(int channel) {
    RF_SDL(Mixer, Mix_HaltChannel);
    return real(channel);
}

} // extern "C"
