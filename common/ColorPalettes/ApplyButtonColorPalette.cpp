/*
 * Pushes a button palette's colours into the graphics and gradients listed on the component. Apply
 * resolves each shade when it runs and overwrites what the targets had; a model change and editor
 * validation both lead to it.
 */
#include "ColorPalettes/ApplyButtonColorPalette.h"

namespace Kavo::Template::ColorPalettes {

namespace {

// Empty slots are skipped, so a list may hold unassigned entries.
void Paint(const std::vector<sys::Ref<engine::Graphic>>& graphics, engine::Color color) {
    for (const auto& g : graphics) {
        if (g) {
            g->SetColor(color);
        }
    }
}

} // namespace

void ApplyButtonColorPalette::Apply(const ButtonColorPalette& palette) const {
    Paint(baseGraphics, palette.Base.Value());
    Paint(contentGraphics, palette.Content.Value());
    Paint(bevelGraphics, palette.Bevel.Value());
    for (const auto& gradient : gradients) {
        if (gradient) {
            gradient->SetColor1(palette.Base.Value());
            gradient->SetColor2(palette.Gradient.Value());
        }
    }
}

void ApplyButtonColorPalette::OnValidate() {
    if (Model() && IsActiveAndEnabled()) {
        // A model can be set and still yield no palette, so the result is tested before it is
        // dereferenced.
        if (auto palette = Model()->Value()) {
            Apply(*palette);
        }
    }
}

} // namespace Kavo::Template::ColorPalettes
