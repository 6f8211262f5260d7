/*
 * Emits the colour asset's template code once, for users of the header to link against.
 */
#include "ReactiveAssets/Runtime/BasicTypes/UnmanagedTypes/ColorReactiveAsset.h"

namespace Kavo::ReactiveAssets {

template class ReadOnlyReactiveAsset<engine::Color>;
template class ReactiveAsset<engine::Color>;

ColorReactiveAsset::~ColorReactiveAsset() = default;

} // namespace Kavo::ReactiveAssets
