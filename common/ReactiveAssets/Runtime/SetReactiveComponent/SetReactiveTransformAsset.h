// Publishes a scene object's transform into a TransformReactiveAsset.
#pragma once

#include "ReactiveAssets/Runtime/SetReactiveComponent/SetReactiveComponentAsset.h"
#include "engine/Transform.h"

namespace Kavo::ReactiveAssets {

class SetReactiveTransformAsset : public SetReactiveComponentAsset<engine::Transform> {
public:
    ENGINE_CLONEABLE(SetReactiveTransformAsset)
};

} // namespace Kavo::ReactiveAssets
