// An image drawn only where no mask covers it: it renders with its material's copy whose stencil
// compare is "not equal". The copy is made once per base material, not on every request.
#pragma once

#include "engine/ui/Image.h"

namespace Kavo::UI {

class InverseMaskableImage : public engine::Image {
public:
    InverseMaskableImage() = default;
    InverseMaskableImage(const InverseMaskableImage& other) : sys::Object(other), engine::Image(other) {}
    ENGINE_CLONEABLE(InverseMaskableImage)

    sys::Ref<engine::Material> MaterialForRendering() const override;

private:
    mutable sys::Ref<engine::Material> base_;
    mutable sys::Ref<engine::Material> inverse_;
};

} // namespace Kavo::UI
