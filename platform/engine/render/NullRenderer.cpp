#include "engine/render/NullRenderer.h"

#include "engine/Engine.h"
#include "engine/render/SdlPainter.h"
#include "system/Log.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

NullRenderer::NullRenderer() : fonts_(std::make_unique<FontCache>()) {
    TextMetrics::Install(fonts_.get());
}

NullRenderer::~NullRenderer() {
    if (&TextMetrics::Current() == fonts_.get()) {
        TextMetrics::Install(nullptr);
    }
}

void NullRenderer::Render() {
    if (pending_) {
        std::string path = std::move(*pending_);
        pending_.reset();
        SaveScreenshot(path);
    }
}

SDL_Surface* NullRenderer::RenderToSurface() {
    auto* engine = Engine::CurrentOrNull();
    if (!engine) {
        return nullptr;
    }
    int w = engine->App().ScreenWidth(), h = engine->App().ScreenHeight();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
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
        SdlPainter painter(renderer, *fonts_);
        painter.Paint(DrawList::Build(), w, h);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    return surface;
}

bool NullRenderer::SaveScreenshot(const std::string& path) {
    SDL_Surface* surface = RenderToSurface();
    if (!surface) {
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) {
        sys::Log::Error("Cannot write the screenshot " + path + ": " + IMG_GetError());
    }
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace engine
