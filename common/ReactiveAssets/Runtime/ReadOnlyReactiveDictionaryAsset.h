// An engine-stored asset that several components share and observe as one reactive dictionary.
#pragma once

#include "engine/Asset.h"
#include "rx/ReactiveDictionary.h"
#include "system/Any.h"
#include "system/Exceptions.h"

#include <vector>

namespace Kavo::ReactiveAssets {

template <class TKey, class TValue>
class ReadOnlyReactiveDictionaryAsset
    : public engine::Asset,
      public virtual rx::IReadOnlyReactiveDictionary<sys::Held<TKey>, sys::Held<TValue>> {
public:
    // The untyped enumeration is not supported; the typed one (begin, end, Entries) is.
    std::vector<sys::Any> UntypedItems() const { throw sys::NotImplementedException(); }
};

} // namespace Kavo::ReactiveAssets
