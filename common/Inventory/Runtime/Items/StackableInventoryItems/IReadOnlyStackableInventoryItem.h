// An item that carries an amount of one amount type (int, float or BigNumber).
#pragma once

#include "Inventory/Runtime/Items/IInventoryItem.h"

namespace Kavo::Inventory {

template <class T> class IReadOnlyStackableInventoryItem : public virtual IInventoryItem {
public:
    virtual T Amount() const = 0;
};

} // namespace Kavo::Inventory
