// A reactive asset holding the rectangle transform of a user-interface element.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "engine/ui/RectTransform.h"

namespace Kavo::ReactiveAssets {

class RectTransformReactiveAsset : public ReactiveAsset<engine::RectTransform> {};

} // namespace Kavo::ReactiveAssets
