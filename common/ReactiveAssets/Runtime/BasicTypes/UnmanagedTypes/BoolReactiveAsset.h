// A reactive asset holding a flag.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"

namespace Kavo::ReactiveAssets {

class BoolReactiveAsset : public ReactiveAsset<bool> {};

} // namespace Kavo::ReactiveAssets
