/*
 * Supplies the 32-bit integer instantiations that the header's extern template lines promise to
 * the linker.
 */
#include "ReactiveAssets/Runtime/BasicTypes/UnmanagedTypes/IntReactiveAsset.h"

namespace Kavo::ReactiveAssets {

template class ReadOnlyReactiveAsset<std::int32_t>;
template class ReactiveAsset<std::int32_t>;

IntReactiveAsset::~IntReactiveAsset() = default;

} // namespace Kavo::ReactiveAssets
