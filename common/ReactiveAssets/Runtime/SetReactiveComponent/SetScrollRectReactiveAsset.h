// Publishes a scroll view into a ScrollRectReactiveAsset.
#pragma once

#include "ReactiveAssets/Runtime/SetReactiveComponent/SetReactiveComponentAsset.h"
#include "engine/ui/ScrollRect.h"

namespace Kavo::ReactiveAssets {

class SetScrollRectReactiveAsset : public SetReactiveComponentAsset<engine::ScrollRect> {
public:
    ENGINE_CLONEABLE(SetScrollRectReactiveAsset)
};

} // namespace Kavo::ReactiveAssets
