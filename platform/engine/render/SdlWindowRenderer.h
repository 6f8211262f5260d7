// The window renderer: one SDL window showing the screen (scaled to fit the desktop), drawing
// every frame and feeding mouse, touch and keys into the engine's input.
#pragma once

#include "engine/render/IRenderer.h"
#include "engine/ui/DrawList.h"

#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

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

    // Sees every window event after the engine's input has; the game forwards audio device
    // changes this way, so drawing does not depend on sound.
    void SetEventListener(std::function<void(const SDL_Event&)> listener) {
        eventListener_ = std::move(listener);
    }

    SDL_Window* Window() const { return window_; }
    // What draws the window's frames (and counts the texts it rasterised).
    const SdlPainter& Painter() const { return *painter_; }
    SDL_Renderer* Renderer() const { return renderer_; }

private:
    SdlWindowRenderer() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<SdlPainter> painter_;
    // Keeps the last frame's commands, so that an unchanged frame lists nothing anew.
    DrawList drawList_;
    std::function<void(const SDL_Event&)> eventListener_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace engine
