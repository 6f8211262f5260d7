// A reactive asset holding a string.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"

#include <string>

namespace Kavo::ReactiveAssets {

// Instantiated once, beside the class's destructor, so that every user does not emit them again.
extern template class ReadOnlyReactiveAsset<std::string>;
extern template class ReactiveAsset<std::string>;

class StringReactiveAsset : public ReactiveAsset<std::string> {
public:
    // Out of line: the key function that emits the vtable once.
    ~StringReactiveAsset() override;
};

} // namespace Kavo::ReactiveAssets
