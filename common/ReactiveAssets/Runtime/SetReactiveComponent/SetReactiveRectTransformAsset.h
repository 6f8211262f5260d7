// Publishes a user-interface element's rectangle transform into a RectTransformReactiveAsset.
#pragma once

#include "ReactiveAssets/Runtime/SetReactiveComponent/SetReactiveComponentAsset.h"
#include "engine/ui/RectTransform.h"

namespace Kavo::ReactiveAssets {

class SetReactiveRectTransformAsset : public SetReactiveComponentAsset<engine::RectTransform> {
public:
    ENGINE_CLONEABLE(SetReactiveRectTransformAsset)
};

} // namespace Kavo::ReactiveAssets
