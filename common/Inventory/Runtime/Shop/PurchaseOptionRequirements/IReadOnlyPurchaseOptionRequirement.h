// A condition a purchase option needs before it may be used, as a flag that tells each new
// subscriber its current value and then only its changes.
#pragma once

#include "rx/Core.h"

namespace Kavo::Shop {

class IReadOnlyPurchaseOptionRequirement : public virtual sys::Object {
public:
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsFulfilled() const = 0;
};

} // namespace Kavo::Shop
