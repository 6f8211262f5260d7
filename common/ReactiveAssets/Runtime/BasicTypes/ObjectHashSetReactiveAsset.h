// A reactive asset holding a shared set of untyped objects (null until one is set).
#pragma once

#include "ReactiveAssets/Runtime/BasicTypes/ObjectHashSet.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"

namespace Kavo::ReactiveAssets {

// Instantiated once, beside the class's destructor, so that every user does not emit them again.
extern template class ReadOnlyReactiveAsset<ObjectHashSet>;
extern template class ReactiveAsset<ObjectHashSet>;

class ObjectHashSetReactiveAsset : public ReactiveAsset<ObjectHashSet> {
public:
    // Out of line: the key function that emits the vtable once.
    ~ObjectHashSetReactiveAsset() override;
};

} // namespace Kavo::ReactiveAssets
