/*
 * Supplies the scene-transform instantiations that the header's extern template lines promise to
 * the linker.
 */
#include "ReactiveAssets/Runtime/BasicTypes/TransformReactiveAsset.h"

namespace Kavo::ReactiveAssets {

template class ReadOnlyReactiveAsset<engine::Transform>;
template class ReactiveAsset<engine::Transform>;

TransformReactiveAsset::~TransformReactiveAsset() = default;

} // namespace Kavo::ReactiveAssets
