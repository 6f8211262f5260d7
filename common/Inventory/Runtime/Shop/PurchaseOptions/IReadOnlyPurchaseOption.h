// The read side of one way to pay for a shop offer: whether it can be bought now.
#pragma once

#include "rx/Core.h"

namespace Kavo::Shop {

class IReadOnlyPurchaseOption : public virtual sys::Object {
public:
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsAvailable() const = 0;
};

} // namespace Kavo::Shop
