/*
 * Supplies the string instantiations that the header's extern template lines promise to the
 * linker.
 */
#include "ReactiveAssets/Runtime/BasicTypes/StringReactiveAsset.h"

namespace Kavo::ReactiveAssets {

template class ReadOnlyReactiveAsset<std::string>;
template class ReactiveAsset<std::string>;

StringReactiveAsset::~StringReactiveAsset() = default;

} // namespace Kavo::ReactiveAssets
