#include "engine/render/FrameCapture.h"

#include "engine/render/SdlPainter.h"
#include "system/Log.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

SDL_Surface* RenderFrameToSurface(FontCache& fonts, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        sys::Log::Error(std::string("Cannot make a surface for the screenshot: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        sys::Log::Error(std::string("Cannot draw into the screenshot surface: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    {
        // Its own painter: textures belong to the renderer that made them.
        SdlPainter painter(renderer, fonts);
        painter.Paint(DrawList::Build(), width, height);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    return surface;
}

bool SaveFrameAsPng(FontCache& fonts, int width, int height, const std::string& path) {
    SDL_Surface* surface = RenderFrameToSurface(fonts, width, height);
    if (!surface) {
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) {
        sys::Log::Error("Cannot write the screenshot " + path + ": " + IMG_GetError());
    }
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace engine
