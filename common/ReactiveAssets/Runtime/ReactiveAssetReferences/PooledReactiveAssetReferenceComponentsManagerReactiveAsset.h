// The reactive asset through which pools reach the bound pool service.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/IPooledReactiveAssetReferenceComponentsManager.h"

namespace Kavo::ReactiveAssets {

// Instantiated once, beside the class's destructor, so that every user does not emit them again.
extern template class ReadOnlyReactiveAsset<IPooledReactiveAssetReferenceComponentsManager>;
extern template class ReactiveAsset<IPooledReactiveAssetReferenceComponentsManager>;

class PooledReactiveAssetReferenceComponentsManagerReactiveAsset
    : public ReactiveAsset<IPooledReactiveAssetReferenceComponentsManager> {
public:
    // Out of line: the key function that emits the vtable once.
    ~PooledReactiveAssetReferenceComponentsManagerReactiveAsset() override;
};

} // namespace Kavo::ReactiveAssets
