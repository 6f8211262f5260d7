// A reactive asset holding a flag.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"

namespace Kavo::ReactiveAssets {

// Instantiated once, beside the class's destructor, so that every user does not emit them again.
extern template class ReadOnlyReactiveAsset<bool>;
extern template class ReactiveAsset<bool>;

class BoolReactiveAsset : public ReactiveAsset<bool> {
public:
    // Out of line: the key function that emits the vtable once.
    ~BoolReactiveAsset() override;
};

} // namespace Kavo::ReactiveAssets
