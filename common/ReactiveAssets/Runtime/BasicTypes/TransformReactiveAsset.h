// A reactive asset holding the transform of a scene object.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "engine/Transform.h"

namespace Kavo::ReactiveAssets {

// Instantiated once, beside the class's destructor, so that every user does not emit them again.
extern template class ReadOnlyReactiveAsset<engine::Transform>;
extern template class ReactiveAsset<engine::Transform>;

class TransformReactiveAsset : public ReactiveAsset<engine::Transform> {
public:
    // Out of line: the key function that emits the vtable once.
    ~TransformReactiveAsset() override;
};

} // namespace Kavo::ReactiveAssets
