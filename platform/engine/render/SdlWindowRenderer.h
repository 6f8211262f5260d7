// The window renderer: one SDL window showing the screen (scaled to fit the desktop), drawing
// every frame and feeding mouse, touch and keys into the engine's input.
#pragma once

#include "engine/render/IRenderer.h"

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class FontCache;
class SdlPainter;

class SdlWindowRenderer final : public IRenderer {
public:
    // Null with the reason in `error` when no display can be opened.
    static std::unique_ptr<SdlWindowRenderer> TryCreate(Engine& engine, const std::string& title,
                                                        std::string* error);
    ~SdlWindowRenderer() override;

    void Render() override;
    bool PumpEvents(Engine& engine) override;
    bool SaveScreenshot(const std::string& path) override;
    bool IsWindowed() const override { return true; }

    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }

private:
    SdlWindowRenderer() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<SdlPainter> painter_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace engine
