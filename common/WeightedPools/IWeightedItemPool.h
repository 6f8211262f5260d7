// A weighted pool whose entries can be added one by one or as whole lists kept attached.
#pragma once

#include "WeightedPools/IReadOnlyWeightedItemPool.h"
#include "WeightedPools/WeightedItem.h"

#include <vector>

namespace Kavo::WeightedPools {

// A list owned elsewhere and attached by reference: every draw sees its current contents.
template <class T> using WeightedItemList = sys::Ref<const std::vector<WeightedItem<T>>>;

template <class T> class IWeightedItemPool : public virtual IReadOnlyWeightedItemPool<T> {
public:
    virtual void Add(WeightedItem<T> item) = 0;
    virtual void Remove(const WeightedItem<T>& item) = 0;
    virtual void Add(WeightedItemList<T> items) = 0;
    virtual void Remove(const WeightedItemList<T>& items) = 0;
    virtual void Clear() = 0;
};

} // namespace Kavo::WeightedPools
