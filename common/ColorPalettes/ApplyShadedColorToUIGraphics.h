// Applies a shaded colour to a set of UI graphics.
#pragma once

#include "ColorPalettes/ApplyShadedColorBehaviour.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace Kavo::ColorPalettes {

class ApplyShadedColorToUIGraphics : public ApplyShadedColorBehaviour {
public:
    ApplyShadedColorToUIGraphics() = default;
    ApplyShadedColorToUIGraphics(const ApplyShadedColorToUIGraphics& other)
        : sys::Object(other), ApplyShadedColorBehaviour(other), graphics(other.graphics) {}
    ENGINE_CLONEABLE(ApplyShadedColorToUIGraphics)
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(graphics); }

    std::vector<sys::Ref<engine::Graphic>> graphics;

    // The editor's reset hook: the graphic of the same object, if it has one.
    void Reset();

protected:
    void ApplyColor(engine::Color c) override;
};

} // namespace Kavo::ColorPalettes
