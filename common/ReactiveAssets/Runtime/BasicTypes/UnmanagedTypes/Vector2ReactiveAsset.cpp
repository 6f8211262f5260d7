/*
 * Emits the 2D vector asset's template code once, for users of the header to link against.
 */
#include "ReactiveAssets/Runtime/BasicTypes/UnmanagedTypes/Vector2ReactiveAsset.h"

namespace Kavo::ReactiveAssets {

template class ReadOnlyReactiveAsset<engine::Vector2>;
template class ReactiveAsset<engine::Vector2>;

Vector2ReactiveAsset::~Vector2ReactiveAsset() = default;

} // namespace Kavo::ReactiveAssets
