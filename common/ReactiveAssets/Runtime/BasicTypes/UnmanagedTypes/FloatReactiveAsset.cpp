/*
 * Supplies the float instantiations that the header's extern template lines promise to the linker.
 */
#include "ReactiveAssets/Runtime/BasicTypes/UnmanagedTypes/FloatReactiveAsset.h"

namespace Kavo::ReactiveAssets {

template class ReadOnlyReactiveAsset<float>;
template class ReactiveAsset<float>;

FloatReactiveAsset::~FloatReactiveAsset() = default;

} // namespace Kavo::ReactiveAssets
