/*
 * Supplies the scroll-view instantiations and destructor that users of the header link against.
 */
#include "ReactiveAssets/Runtime/BasicTypes/ScrollRectReactiveAsset.h"

namespace Kavo::ReactiveAssets {

template class ReadOnlyReactiveAsset<engine::ScrollRect>;
template class ReactiveAsset<engine::ScrollRect>;

ScrollRectReactiveAsset::~ScrollRectReactiveAsset() = default;

} // namespace Kavo::ReactiveAssets
