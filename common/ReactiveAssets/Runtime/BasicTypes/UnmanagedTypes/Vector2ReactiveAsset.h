// A reactive asset holding a 2D vector.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "engine/math/Vector2.h"

namespace Kavo::ReactiveAssets {

class Vector2ReactiveAsset : public ReactiveAsset<engine::Vector2> {};

} // namespace Kavo::ReactiveAssets
