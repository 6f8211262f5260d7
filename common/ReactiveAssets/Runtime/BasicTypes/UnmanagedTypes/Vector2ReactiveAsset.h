// A reactive asset holding a 2D vector.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "engine/math/Vector2.h"

namespace Kavo::ReactiveAssets {

// Instantiated once, beside the class's destructor, so that every user does not emit them again.
extern template class ReadOnlyReactiveAsset<engine::Vector2>;
extern template class ReactiveAsset<engine::Vector2>;

class Vector2ReactiveAsset : public ReactiveAsset<engine::Vector2> {
public:
    // Out of line: the key function that emits the vtable once.
    ~Vector2ReactiveAsset() override;
};

} // namespace Kavo::ReactiveAssets
