// The shaded colours of one button style: its base, content, bevel and the gradient's far colour.
#pragma once

#include "ColorPalettes/ShadedColor.h"
#include "engine/Asset.h"

namespace Kavo::Template::ColorPalettes {

class ButtonColorPalette : public engine::Asset {
public:
    Kavo::ColorPalettes::ShadedColor Base;
    Kavo::ColorPalettes::ShadedColor Content;
    Kavo::ColorPalettes::ShadedColor Bevel;
    Kavo::ColorPalettes::ShadedColor Gradient;
};

} // namespace Kavo::Template::ColorPalettes
