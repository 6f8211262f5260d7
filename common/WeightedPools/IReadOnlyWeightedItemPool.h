// A pool that draws one item at random, each entry with a chance proportional to its weight.
#pragma once

#include "system/Object.h"

namespace Kavo::WeightedPools {

template <class T> class IReadOnlyWeightedItemPool : public virtual sys::Object {
public:
    virtual T Draw() = 0;
};

} // namespace Kavo::WeightedPools
