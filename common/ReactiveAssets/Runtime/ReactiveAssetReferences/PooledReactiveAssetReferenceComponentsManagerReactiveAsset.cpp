/*
 * Emits the single copy of the pool service's asset templates and of the class's vtable, which the
 * header's extern declarations leave to this place.
 */
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/PooledReactiveAssetReferenceComponentsManagerReactiveAsset.h"

namespace Kavo::ReactiveAssets {

template class ReadOnlyReactiveAsset<IPooledReactiveAssetReferenceComponentsManager>;
template class ReactiveAsset<IPooledReactiveAssetReferenceComponentsManager>;

PooledReactiveAssetReferenceComponentsManagerReactiveAsset::
    ~PooledReactiveAssetReferenceComponentsManagerReactiveAsset() = default;

} // namespace Kavo::ReactiveAssets
