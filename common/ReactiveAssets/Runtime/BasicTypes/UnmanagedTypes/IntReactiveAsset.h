// A reactive asset holding a 32-bit signed integer.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"

#include <cstdint>

namespace Kavo::ReactiveAssets {

class IntReactiveAsset : public ReactiveAsset<std::int32_t> {};

} // namespace Kavo::ReactiveAssets
