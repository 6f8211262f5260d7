// A reactive asset holding a 32-bit signed integer.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"

#include <cstdint>

namespace Kavo::ReactiveAssets {

// Instantiated once, beside the class's destructor, so that every user does not emit them again.
extern template class ReadOnlyReactiveAsset<std::int32_t>;
extern template class ReactiveAsset<std::int32_t>;

class IntReactiveAsset : public ReactiveAsset<std::int32_t> {
public:
    // Out of line: the key function that emits the vtable once.
    ~IntReactiveAsset() override;
};

} // namespace Kavo::ReactiveAssets
