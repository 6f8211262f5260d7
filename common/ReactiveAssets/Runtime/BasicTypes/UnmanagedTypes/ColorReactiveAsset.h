// A reactive asset holding a colour.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "engine/math/Color.h"

namespace Kavo::ReactiveAssets {

// Instantiated once, beside the class's destructor, so that every user does not emit them again.
extern template class ReadOnlyReactiveAsset<engine::Color>;
extern template class ReactiveAsset<engine::Color>;

class ColorReactiveAsset : public ReactiveAsset<engine::Color> {
public:
    // Out of line: the key function that emits the vtable once.
    ~ColorReactiveAsset() override;
};

} // namespace Kavo::ReactiveAssets
