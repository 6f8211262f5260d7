// Draws the running engine's frame. The headless renderer draws only when a screenshot is asked
// for; the window renderer draws every frame and feeds the window's input into the engine.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Engine;

class IRenderer {
public:
    virtual ~IRenderer() = default;
    // Draws the current frame (after the engine's step).
    virtual void Render() = 0;
    // Feeds pending window input into the engine; false once the player closed the window.
    virtual bool PumpEvents(Engine& engine) = 0;
    // Draws the current frame into a PNG file now; false (logged) when that failed.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    virtual bool IsWindowed() const = 0;
};

// The window renderer where a display can be opened (and `headless` is false), else the null one.
std::unique_ptr<IRenderer> CreateRenderer(Engine& engine, bool headless,
                                          const std::string& title = "Ringfort");

} // namespace engine
