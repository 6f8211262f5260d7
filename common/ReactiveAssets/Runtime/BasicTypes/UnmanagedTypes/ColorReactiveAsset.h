// A reactive asset holding a colour.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "engine/math/Color.h"

namespace Kavo::ReactiveAssets {

class ColorReactiveAsset : public ReactiveAsset<engine::Color> {};

} // namespace Kavo::ReactiveAssets
