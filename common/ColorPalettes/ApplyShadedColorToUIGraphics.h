// Applies a shaded colour to a set of UI graphics.
#pragma once

#include "ColorPalettes/ApplyShadedColorBehaviour.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace Kavo::ColorPalettes {

// The designer-set fields of ApplyShadedColorToUIGraphics, copied whole with its object.
struct ApplyShadedColorToUIGraphicsSettings {
    std::vector<sys::Ref<engine::Graphic>> graphics;
    bool operator==(const ApplyShadedColorToUIGraphicsSettings&) const = default;
};

class ApplyShadedColorToUIGraphics : public ApplyShadedColorBehaviour,
                                     public ApplyShadedColorToUIGraphicsSettings {
public:
    ApplyShadedColorToUIGraphics() = default;
    ApplyShadedColorToUIGraphics(const ApplyShadedColorToUIGraphics& other)
        : sys::Object(other), ApplyShadedColorBehaviour(other), ApplyShadedColorToUIGraphicsSettings(other) {}
    ENGINE_CLONEABLE(ApplyShadedColorToUIGraphics)
    const ApplyShadedColorToUIGraphicsSettings& Settings() const { return *this; }
    void SetSettings(const ApplyShadedColorToUIGraphicsSettings& settings) {
        static_cast<ApplyShadedColorToUIGraphicsSettings&>(*this) = settings;
    }
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(graphics); }

    // The editor's reset hook: the graphic of the same object, if it has one.
    void Reset();

protected:
    void ApplyColor(engine::Color c) override;
};

} // namespace Kavo::ColorPalettes
