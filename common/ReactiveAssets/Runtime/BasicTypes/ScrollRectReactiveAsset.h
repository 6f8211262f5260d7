// A reactive asset holding a scroll-view component.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "engine/ui/ScrollRect.h"

namespace Kavo::ReactiveAssets {

// Instantiated once, beside the class's destructor, so that every user does not emit them again.
extern template class ReadOnlyReactiveAsset<engine::ScrollRect>;
extern template class ReactiveAsset<engine::ScrollRect>;

class ScrollRectReactiveAsset : public ReactiveAsset<engine::ScrollRect> {
public:
    // Out of line: the key function that emits the vtable once.
    ~ScrollRectReactiveAsset() override;
};

} // namespace Kavo::ReactiveAssets
