// A reactive asset holding the rectangle transform of a user-interface element.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "engine/ui/RectTransform.h"

namespace Kavo::ReactiveAssets {

// Instantiated once, beside the class's destructor, so that every user does not emit them again.
extern template class ReadOnlyReactiveAsset<engine::RectTransform>;
extern template class ReactiveAsset<engine::RectTransform>;

class RectTransformReactiveAsset : public ReactiveAsset<engine::RectTransform> {
public:
    // Out of line: the key function that emits the vtable once.
    ~RectTransformReactiveAsset() override;
};

} // namespace Kavo::ReactiveAssets
