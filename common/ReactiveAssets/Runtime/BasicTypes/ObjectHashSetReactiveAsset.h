// A reactive asset holding a shared set of untyped objects (null until one is set).
#pragma once

#include "ReactiveAssets/Runtime/BasicTypes/ObjectHashSet.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"

namespace Kavo::ReactiveAssets {

class ObjectHashSetReactiveAsset : public ReactiveAsset<ObjectHashSet> {};

} // namespace Kavo::ReactiveAssets
