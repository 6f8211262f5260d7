// Colours a button's parts from its palette model: base, content and bevel graphics, and each
// gradient from the base colour to the palette's gradient colour.
#pragma once

#include "ColorPalettes/ButtonColorPalette.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIGradient.h"

#include <vector>

namespace Kavo::Template::ColorPalettes {

class ApplyButtonColorPalette : public ReactiveAssets::ReactiveAssetReferenceComponent<ButtonColorPalette> {
public:
    std::vector<sys::Ref<engine::Graphic>> baseGraphics;
    std::vector<sys::Ref<engine::Graphic>> contentGraphics;
    std::vector<sys::Ref<engine::Graphic>> bevelGraphics;
    std::vector<sys::Ref<engine::UIGradient>> gradients;

    void Apply(const ButtonColorPalette& palette) const;

    // The editor's validation hook: applies the current palette when a model is set and enabled.
    void OnValidate() override;

protected:
    void OnModelChanged(const sys::Ref<ButtonColorPalette>& model) override { Apply(*model); }
};

} // namespace Kavo::Template::ColorPalettes
