// An engine-stored asset that several components share and observe as one reactive list.
#pragma once

#include "engine/Asset.h"
#include "rx/ReactiveCollection.h"
#include "system/Any.h"
#include "system/Exceptions.h"

#include <vector>

namespace Kavo::ReactiveAssets {

template <class T>
class ReadOnlyReactiveCollectionAsset : public engine::Asset,
                                        public virtual rx::IReadOnlyReactiveCollection<sys::Held<T>> {
public:
    // The untyped enumeration is not supported; the typed one (begin, end, Items) is.
    std::vector<sys::Any> UntypedItems() const { throw sys::NotImplementedException(); }
};

} // namespace Kavo::ReactiveAssets
