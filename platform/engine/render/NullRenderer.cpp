/*
 * Keeps text measurable without a window and lays out the canvases on each Render. A frame is
 * drawn only off-screen, when a screenshot is asked for, at the engine's current screen size.
 */
#include "engine/render/NullRenderer.h"

#include "engine/Engine.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/SdlPainter.h"
#include "engine/ui/Canvas.h"
#include "system/Log.h"

namespace engine {

NullRenderer::NullRenderer() : fonts_(std::make_unique<FontCache>()) {
    TextMetrics::Install(fonts_.get());
}

// Another renderer may have installed its own metrics since, so only this one's are taken out,
// while fonts_ still lives.
NullRenderer::~NullRenderer() {
    if (&TextMetrics::Current() == fonts_.get()) {
        TextMetrics::Install(nullptr);
    }
}

void NullRenderer::Render() {
    // Canvases are laid out every frame, drawn or not, so a headless run sees the window's sizes.
    Canvas::ForceUpdateCanvases();
    if (pending_) {
        // Cleared before saving, so a request is tried once even when saving fails.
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
    return RenderFrameToSurface(*fonts_, engine->App().ScreenWidth(), engine->App().ScreenHeight());
}

bool NullRenderer::SaveScreenshot(const std::string& path) {
    auto* engine = Engine::CurrentOrNull();
    if (!engine) {
        return false;
    }
    return SaveFrameAsPng(*fonts_, engine->App().ScreenWidth(), engine->App().ScreenHeight(), path);
}

} // namespace engine
