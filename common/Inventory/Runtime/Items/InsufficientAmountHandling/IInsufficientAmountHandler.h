// Deals with a shortfall of one currency (shows a message, offers a purchase); its task may
// complete at once or later. A handler reports AcquiredEnoughCurrency only when the player now
// owns enough.
#pragma once

#include "Inventory/Runtime/Items/InsufficientAmountHandling/InsufficientAmountHandlerOutcome.h"
#include "system/Object.h"
#include "tasks/Task.h"

namespace Kavo::Inventory {

template <class TCurrency> class IInsufficientAmountHandler : public virtual sys::Object {
public:
    virtual tasks::Task<InsufficientAmountHandlerOutcome> Handle(TCurrency missingAmount) = 0;
};

} // namespace Kavo::Inventory
