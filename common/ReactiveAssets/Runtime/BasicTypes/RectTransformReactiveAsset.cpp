/*
 * Emits the rectangle-transform template code that the header stops its users from instantiating
 * implicitly.
 */
#include "ReactiveAssets/Runtime/BasicTypes/RectTransformReactiveAsset.h"

namespace Kavo::ReactiveAssets {

template class ReadOnlyReactiveAsset<engine::RectTransform>;
template class ReactiveAsset<engine::RectTransform>;

RectTransformReactiveAsset::~RectTransformReactiveAsset() = default;

} // namespace Kavo::ReactiveAssets
