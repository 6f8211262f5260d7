// Registers the palette asset classes: a palette file holds "SortIndex" and "Shade50" ...
// "Shade900" as {r, g, b, a}; a button palette holds "Base", "Content", "Bevel" and "Gradient"
// as {"Config": palette path or null, "Shade": 0 ... 9}.
#pragma once

#include "engine/Fwd.h"

namespace Kavo::ColorPalettes {

void RegisterColorPaletteAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::ColorPalettes
