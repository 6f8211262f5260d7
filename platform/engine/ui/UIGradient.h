// A two-colour gradient laid over an image on the same object: the first colour at the top
// edge, the second at the bottom, multiplied into the image's colour.
#pragma once

#include "engine/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

class UIGradient : public Behaviour {
public:
    UIGradient() = default;
    UIGradient(const UIGradient&) = default;
    ENGINE_CLONEABLE(UIGradient)

    Color Color1() const { return color1_; }
    void SetColor1(Color c) { color1_ = c; }
    Color Color2() const { return color2_; }
    void SetColor2(Color c) { color2_ = c; }

    // The colour at height `t` of the rectangle (0 bottom, 1 top).
    Color At(float t) const { return Color::Lerp(color2_, color1_, t); }

private:
    Color color1_ = Color::white();
    Color color2_ = Color::white();
};

} // namespace engine
