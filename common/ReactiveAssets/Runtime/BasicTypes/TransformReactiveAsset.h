// A reactive asset holding the transform of a scene object.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "engine/Transform.h"

namespace Kavo::ReactiveAssets {

class TransformReactiveAsset : public ReactiveAsset<engine::Transform> {};

} // namespace Kavo::ReactiveAssets
