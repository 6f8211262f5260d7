/*
 * Emits the object-set template code that the header's extern declarations leave to this one
 * place.
 */
#include "ReactiveAssets/Runtime/BasicTypes/ObjectHashSetReactiveAsset.h"

namespace Kavo::ReactiveAssets {

template class ReadOnlyReactiveAsset<ObjectHashSet>;
template class ReactiveAsset<ObjectHashSet>;

ObjectHashSetReactiveAsset::~ObjectHashSetReactiveAsset() = default;

} // namespace Kavo::ReactiveAssets
