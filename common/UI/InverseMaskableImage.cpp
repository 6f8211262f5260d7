/*
 * Replaces the image's rendering material with a cached copy whose stencil test is inverted.
 */
#include "UI/InverseMaskableImage.h"

namespace Kavo::UI {

sys::Ref<engine::Material> InverseMaskableImage::MaterialForRendering() const {
    auto base = engine::Image::MaterialForRendering();
    // Bases are compared by identity, so a different material object makes a new copy.
    if (!inverse_ || base != base_) {
        base_ = base;
        inverse_ = sys::MakeRef<engine::Material>(*base);
        inverse_->SetInt("_StencilComp", engine::Material::StencilCompareNotEqual);
    }
    return inverse_;
}

} // namespace Kavo::UI
