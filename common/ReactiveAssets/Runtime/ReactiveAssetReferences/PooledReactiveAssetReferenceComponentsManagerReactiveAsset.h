// The reactive asset through which pools reach the bound pool service.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/IPooledReactiveAssetReferenceComponentsManager.h"

namespace Kavo::ReactiveAssets {

class PooledReactiveAssetReferenceComponentsManagerReactiveAsset
    : public ReactiveAsset<IPooledReactiveAssetReferenceComponentsManager> {};

} // namespace Kavo::ReactiveAssets
