// A two-colour gradient laid over an image on the same object: the first colour at the top
// edge, the second at the bottom, multiplied into the image's colour.
#pragma once

#include "engine/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/ComponentKinds.h"

namespace engine {

// The designer-set fields of a gradient, copied whole with its object.
struct UIGradientSettings {
    Color color1 = Color::white();
    Color color2 = Color::white();
    bool operator==(const UIGradientSettings&) const = default;
};

class UIGradient : public Behaviour {
public:
    std::uint32_t KindBits() const override { return Behaviour::KindBits() | ComponentKinds::UIGradient; }
    UIGradient() = default;
    UIGradient(const UIGradient&) = default;
    ENGINE_CLONEABLE(UIGradient)

    const UIGradientSettings& Settings() const { return settings_; }
    void SetSettings(const UIGradientSettings& settings) { settings_ = settings; }

    Color Color1() const { return settings_.color1; }
    void SetColor1(Color c) { settings_.color1 = c; }
    Color Color2() const { return settings_.color2; }
    void SetColor2(Color c) { settings_.color2 = c; }

    // The colour at height `t` of the rectangle (0 bottom, 1 top).
    Color At(float t) const { return Color::Lerp(settings_.color2, settings_.color1, t); }

private:
    UIGradientSettings settings_;
};

} // namespace engine
