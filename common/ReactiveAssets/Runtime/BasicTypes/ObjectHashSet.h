// A hash set of untyped objects, held by reference so that every holder sees one set.
#pragma once

#include "system/Any.h"

#include <cstdint>
#include <unordered_set>

namespace Kavo::ReactiveAssets {

class ObjectHashSet : public virtual sys::Object {
public:
    using const_iterator = std::unordered_set<sys::Any>::const_iterator;

    // False when an equal item is already held.
    bool Add(const sys::Any& item) { return items.insert(item).second; }
    bool Remove(const sys::Any& item) { return items.erase(item) > 0; }
    bool Contains(const sys::Any& item) const { return items.contains(item); }
    std::int32_t Count() const { return static_cast<std::int32_t>(items.size()); }
    void Clear() { items.clear(); }

    const_iterator begin() const { return items.begin(); }
    const_iterator end() const { return items.end(); }

private:
    std::unordered_set<sys::Any> items;
};

} // namespace Kavo::ReactiveAssets
