// The headless renderer: draws nothing per frame, but can draw the current frame into an
// off-screen surface and write it as a PNG (after --frames N, --screenshot FILE).
#pragma once

#include "engine/render/IRenderer.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Surface;

namespace engine {

class FontCache;

class NullRenderer final : public IRenderer {
public:
    NullRenderer();
    ~NullRenderer() override;

    // The next Render writes the frame to `path`.
    void RequestScreenshot(std::string path) { pending_ = std::move(path); }
    void Render() override;
    bool PumpEvents(Engine&) override { return true; }
    bool SaveScreenshot(const std::string& path) override;
    bool IsWindowed() const override { return false; }

    // The current frame as an RGBA32 surface the caller frees (null on failure).
    SDL_Surface* RenderToSurface();

private:
    std::unique_ptr<FontCache> fonts_;
    std::optional<std::string> pending_;
};

} // namespace engine
