/*
 * Emits the flag asset's template code once, for users of the header to link against.
 */
#include "ReactiveAssets/Runtime/BasicTypes/UnmanagedTypes/BoolReactiveAsset.h"

namespace Kavo::ReactiveAssets {

template class ReadOnlyReactiveAsset<bool>;
template class ReactiveAsset<bool>;

BoolReactiveAsset::~BoolReactiveAsset() = default;

} // namespace Kavo::ReactiveAssets
