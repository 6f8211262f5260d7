// Masks: everything below the object is cut to its rectangle. RectMask2D clips; Mask is the
// stencil mask, shaped by the graphic on its own object (drawn only when showMaskGraphic is
// set), and lets inverse-masked graphics ("_StencilComp" 6) draw only outside it. Hits outside a
// mask miss the graphics inside it.
#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/ComponentKinds.h"

namespace engine {

class RectMask2D : public Behaviour {
public:
    std::uint32_t KindBits() const override { return Behaviour::KindBits() | ComponentKinds::RectMask2D; }
    RectMask2D() = default;
    RectMask2D(const RectMask2D&) = default;
    ENGINE_CLONEABLE(RectMask2D)
};

class Mask : public Behaviour {
public:
    std::uint32_t KindBits() const override { return Behaviour::KindBits() | ComponentKinds::Mask; }
    Mask() = default;
    Mask(const Mask&) = default;
    ENGINE_CLONEABLE(Mask)

    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }

private:
    bool showMaskGraphic_ = true;
};

} // namespace engine
