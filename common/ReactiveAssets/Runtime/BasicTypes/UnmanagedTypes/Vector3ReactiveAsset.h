// A reactive asset holding a 3D vector.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "engine/math/Vector3.h"

namespace Kavo::ReactiveAssets {

class Vector3ReactiveAsset : public ReactiveAsset<engine::Vector3> {};

} // namespace Kavo::ReactiveAssets
