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

// The designer-set fields of a mask, copied whole with its object.
struct MaskSettings {
    bool showMaskGraphic = true;
    bool operator==(const MaskSettings&) const = default;
};

class Mask : public Behaviour {
public:
    std::uint32_t KindBits() const override { return Behaviour::KindBits() | ComponentKinds::Mask; }
    Mask() = default;
    Mask(const Mask&) = default;
    ENGINE_CLONEABLE(Mask)

    const MaskSettings& Settings() const { return settings_; }
    void SetSettings(const MaskSettings& settings) { settings_ = settings; }

    bool ShowMaskGraphic() const { return settings_.showMaskGraphic; }
    void SetShowMaskGraphic(bool v) { settings_.showMaskGraphic = v; }

private:
    MaskSettings settings_;
};

} // namespace engine
