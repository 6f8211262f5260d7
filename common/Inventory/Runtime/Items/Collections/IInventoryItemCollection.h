// The writable item collection: every earning passes a faucet and every spending a sink that name
// its cause. Negative amounts are refused: Add throws, TryRemove returns false.
#pragma once

#include "Inventory/Runtime/Items/Collections/IReadOnlyInventoryItemCollection.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/StackableInventoryItem.h"

#include <string>
#include <vector>

namespace Kavo::Inventory {

class IInventoryItemCollection : public IReadOnlyInventoryItemCollection {
public:
    // Adds a stack's amount (the add signal carries the item as given) or stores a unique item.
    // Throws ArgumentException for a negative or NaN amount and for a unique item already held.
    virtual void Add(const sys::Ref<IInventoryItem>& item, const std::string& faucet) = 0;
    void Add(const std::vector<sys::Ref<IInventoryItem>>& items, const std::string& faucet);
    // ArgumentException "Type {0} cannot be used to create a stackable item" for other amount types.
    template <class T> void Add(const std::string& itemId, const T& amount, const std::string& faucet) {
        Add(MakeStack(itemId, amount), faucet);
    }

    // False, with nothing changed, when the item's own kind does not hold enough of its id.
    virtual bool TryRemove(const sys::Ref<IInventoryItem>& item, const std::string& sink) = 0;
    // All or nothing: false, with nothing removed, unless CanAfford(items) holds.
    bool TryRemove(const std::vector<sys::Ref<IInventoryItem>>& items, const std::string& sink);
    template <class T> bool TryRemove(const std::string& itemId, const T& amount, const std::string& sink) {
        return TryRemove(MakeStack(itemId, amount), sink);
    }

    virtual void Clear() = 0;

private:
    template <class T> static sys::Ref<IInventoryItem> MakeStack(const std::string& itemId, const T& amount) {
        if constexpr (IsAmountType<T>) {
            return sys::MakeRef<StackableInventoryItem<T>>(itemId, amount);
        } else {
            throw sys::ArgumentException("Type " + sys::TypeOf<T>().Name() +
                                         " cannot be used to create a stackable item");
        }
    }
};

} // namespace Kavo::Inventory
