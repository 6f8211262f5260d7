// A screenshot written by a renderer, read back for pixel checks (SDL2_image; link it).
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <string>
#include <tuple>

namespace testsupport {

struct Rgb {
    int r, g, b;
    bool operator<(const Rgb& o) const { return std::tie(r, g, b) < std::tie(o.r, o.g, o.b); }
    bool operator==(const Rgb& o) const = default;
    int Sum() const { return r + g + b; }
};

class Screenshot {
public:
    explicit Screenshot(const std::string& path) : surface_(IMG_Load(path.c_str())) {
        if (surface_) {
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(surface_);
            surface_ = rgba;
        }
    }
    ~Screenshot() { SDL_FreeSurface(surface_); }
    Screenshot(const Screenshot&) = delete;
    Screenshot& operator=(const Screenshot&) = delete;
    bool Loaded() const { return surface_ != nullptr; }
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    // y from the bottom, as the canvas counts.
    Rgb At(int x, int y) const {
        const int row = surface_->h - 1 - y;
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + row * surface_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    // The bright pixels (text, light images) in [x0, x1) x [y0, y1).
    int Lit(int x0, int y0, int x1, int y1) const {
        int lit = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                lit += At(x, y).Sum() > 300 ? 1 : 0;
            }
        }
        return lit;
    }

private:
    SDL_Surface* surface_;
};

} // namespace testsupport
