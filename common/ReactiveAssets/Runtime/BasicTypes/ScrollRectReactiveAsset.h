// A reactive asset holding a scroll-view component.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "engine/ui/ScrollRect.h"

namespace Kavo::ReactiveAssets {

class ScrollRectReactiveAsset : public ReactiveAsset<engine::ScrollRect> {};

} // namespace Kavo::ReactiveAssets
