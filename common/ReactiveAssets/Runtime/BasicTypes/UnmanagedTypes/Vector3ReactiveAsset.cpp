/*
 * Compiles the Vector3 asset templates once, matching the extern declarations in the header, and
 * anchors the vtable.
 */
#include "ReactiveAssets/Runtime/BasicTypes/UnmanagedTypes/Vector3ReactiveAsset.h"

namespace Kavo::ReactiveAssets {

template class ReadOnlyReactiveAsset<engine::Vector3>;
template class ReactiveAsset<engine::Vector3>;

Vector3ReactiveAsset::~Vector3ReactiveAsset() = default;

} // namespace Kavo::ReactiveAssets
