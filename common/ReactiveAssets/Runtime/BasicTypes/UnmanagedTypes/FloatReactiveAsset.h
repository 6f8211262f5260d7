// A reactive asset holding a 32-bit float.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"

namespace Kavo::ReactiveAssets {

// Instantiated once, beside the class's destructor, so that every user does not emit them again.
extern template class ReadOnlyReactiveAsset<float>;
extern template class ReactiveAsset<float>;

class FloatReactiveAsset : public ReactiveAsset<float> {
public:
    // Out of line: the key function that emits the vtable once.
    ~FloatReactiveAsset() override;
};

} // namespace Kavo::ReactiveAssets
