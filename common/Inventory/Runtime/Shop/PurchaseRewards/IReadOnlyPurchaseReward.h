// The view of a reward that offers hand to presenters, which cast it to the kinds they show.
#pragma once

#include "system/Object.h"

namespace Kavo::Shop {

class IReadOnlyPurchaseReward : public virtual sys::Object {};

} // namespace Kavo::Shop
