#include "engine/render/FrameCapture.h"

#include "engine/render/SdlPainter.h"
#include "system/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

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

namespace {

// A screenshot is a picture of the screen, which has no transparency: whatever alpha the drawing
// left (a fade half done) is made opaque.
void MakeOpaque(SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            row[x * 4 + 3] = 0xFF;
        }
    }
}

// Flushes a written file to the disk; false when that failed.
bool Sync(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// Reads the written file back: a write cut short by a full disk may still report success.
bool ReadsBack(const std::string& path, int width, int height) {
    SDL_Surface* back = IMG_Load(path.c_str());
    const bool ok = back && back->w == width && back->h == height;
    if (back) {
        SDL_FreeSurface(back);
    }
    return ok;
}

} // namespace

bool SaveFrameAsPng(FontCache& fonts, int width, int height, const std::string& path) {
    SDL_Surface* surface = RenderFrameToSurface(fonts, width, height);
    if (!surface) {
        return false;
    }
    MakeOpaque(surface);
    // Written beside the target and renamed over it, so a failed write never leaves a cut file in
    // place of a good one.
    const std::string temporary = path + ".tmp-" + std::to_string(::getpid());
    std::string error;
    if (IMG_SavePNG(surface, temporary.c_str()) != 0) {
        error = IMG_GetError();
    } else if (!Sync(temporary)) {
        error = std::strerror(errno);
    } else if (!ReadsBack(temporary, width, height)) {
        error = "the written file does not read back";
    } else if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = std::strerror(errno);
    }
    SDL_FreeSurface(surface);
    if (!error.empty()) {
        ::unlink(temporary.c_str());
        sys::Log::Error("Cannot write the screenshot " + path + ": " + error);
        return false;
    }
    return true;
}

} // namespace engine
