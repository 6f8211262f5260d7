// A reactive asset holding a 32-bit float.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"

namespace Kavo::ReactiveAssets {

class FloatReactiveAsset : public ReactiveAsset<float> {};

} // namespace Kavo::ReactiveAssets
