// A reactive asset holding a 3D vector.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "engine/math/Vector3.h"

namespace Kavo::ReactiveAssets {

// Instantiated once, beside the class's destructor, so that every user does not emit them again.
extern template class ReadOnlyReactiveAsset<engine::Vector3>;
extern template class ReactiveAsset<engine::Vector3>;

class Vector3ReactiveAsset : public ReactiveAsset<engine::Vector3> {
public:
    // Out of line: the key function that emits the vtable once.
    ~Vector3ReactiveAsset() override;
};

} // namespace Kavo::ReactiveAssets
