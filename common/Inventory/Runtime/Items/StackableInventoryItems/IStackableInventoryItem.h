// The interface by which collections and presenters recognise a stack of amount type T: the kind
// of a stack follows from it, never from its id.
#pragma once

#include "Inventory/Runtime/Items/StackableInventoryItems/IReadOnlyStackableInventoryItem.h"

namespace Kavo::Inventory {

template <class T> class IStackableInventoryItem : public virtual IReadOnlyStackableInventoryItem<T> {};

} // namespace Kavo::Inventory
