// Draws the current frame off-screen at the screen's logical size and writes it as a PNG. Both
// renderers take screenshots through it, so a window scaled to fit the desktop still gives the
// whole frame at full size.
#pragma once

#include <string>

struct SDL_Surface;

namespace engine {

class FontCache;

// The current frame as a `width` x `height` RGBA32 surface the caller frees (null, logged, on
// failure).
SDL_Surface* RenderFrameToSurface(FontCache& fonts, int width, int height);
// Draws the current frame and writes it to `path`; false (logged) when that failed.
bool SaveFrameAsPng(FontCache& fonts, int width, int height, const std::string& path);

} // namespace engine
