/*
 * Writes the given colour to each listed graphic, passing over empty slots; Reset drops the
 * earlier entries and leaves at most one.
 */
#include "ColorPalettes/ApplyShadedColorToUIGraphics.h"

namespace Kavo::ColorPalettes {

void ApplyShadedColorToUIGraphics::Reset() {
    graphics.clear();
    if (auto graphic = GetComponent<engine::Graphic>()) {
        graphics.push_back(graphic);
    }
}

void ApplyShadedColorToUIGraphics::ApplyColor(engine::Color c) {
    for (const auto& g : graphics) {
        if (g) {
            g->SetColor(c);
        }
    }
}

} // namespace Kavo::ColorPalettes
