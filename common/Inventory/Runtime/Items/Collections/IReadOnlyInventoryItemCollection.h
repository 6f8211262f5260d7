// The read side of an item collection: items by id, amounts and contains flags as reactive
// properties, affordability, and the add and remove signals. The generic operations are template
// fronts over one virtual per amount type (int, float, BigNumber); any other amount type is refused
// at run time with the operation's message. The shared operations run through the virtuals, so a
// decorator that overrides those changes them too.
#pragma once

#include "BigNumbers/BigNumber.h"
#include "Inventory/Runtime/Items/Collections/InventoryItemChange.h"
#include "Inventory/Runtime/Items/IInventoryItem.h"
#include "Inventory/Runtime/Items/InventoryAmountTypes.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/IStackableInventoryItem.h"
#include "rx/Core.h"
#include "system/Cast.h"
#include "system/Exceptions.h"
#include "system/Type.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Kavo::Inventory {

template <class T> struct AmountTag {};

// The per-amount-type hooks that a collection implements; callers use the templates of
// IReadOnlyInventoryItemCollection instead.
template <class T> class IStackableItemsOf {
public:
    virtual ~IStackableItemsOf() = default;
    virtual sys::Ref<IStackableInventoryItem<T>> StackableItemOf(AmountTag<T>,
                                                                 const std::string& id) const = 0;
    virtual std::vector<sys::Ref<IStackableInventoryItem<T>>> StackableItemsOf(AmountTag<T>) const = 0;
    // Null when the id's amount property was made for another amount type.
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<T>> StackableItemAmountOf(AmountTag<T>,
                                                                             const std::string& id) = 0;
    virtual bool CanAffordOf(AmountTag<T>, const std::string& itemId, const T& amount) const = 0;
};

class IReadOnlyInventoryItemCollection : public virtual sys::Object,
                                         public IStackableItemsOf<std::int32_t>,
                                         public IStackableItemsOf<float>,
                                         public IStackableItemsOf<BigNumbers::BigNumber> {
public:
    // The held item of `id` as a T: null when not held, InvalidCastException when it is no T.
    template <class T> sys::Ref<T> GetItem(const std::string& id) const { return sys::Cast<T>(GetItem(id)); }
    // The held item of `id`, or null.
    virtual sys::Ref<IInventoryItem> GetItem(const std::string& id) const = 0;

    virtual sys::Ref<rx::IObservable<InventoryItemChange>> ObserveAdd() = 0;
    virtual sys::Ref<rx::IObservable<InventoryItemChange>> ObserveRemove() = 0;

    // The stack of kind T held under `id`, or null. ArgumentException "Type {0} is not supported".
    template <class T> sys::Ref<IStackableInventoryItem<T>> GetStackableItem(const std::string& id) const {
        if constexpr (IsAmountType<T>) {
            return static_cast<const IStackableItemsOf<T>&>(*this).StackableItemOf(AmountTag<T>{}, id);
        } else {
            throw sys::ArgumentException(NotSupported<T>());
        }
    }
    // The stacks of kind T in the order their ids were first stored.
    template <class T> std::vector<sys::Ref<IStackableInventoryItem<T>>> GetStackableItems() const {
        if constexpr (IsAmountType<T>) {
            return static_cast<const IStackableItemsOf<T>&>(*this).StackableItemsOf(AmountTag<T>{});
        } else {
            throw sys::ArgumentException(NotSupported<T>());
        }
    }
    // The amount property of `id`, made on first request (with a silent stack of 0 when the id is
    // not held as a T); null when it was made for another amount type. A T other than the amount
    // types fails with Exception "Could not find stackable item with id: " + id.
    template <class T>
    sys::Ref<rx::IReadOnlyReactiveProperty<T>> GetStackableItemAmount(const std::string& id) {
        if constexpr (IsAmountType<T>) {
            return static_cast<IStackableItemsOf<T>&>(*this).StackableItemAmountOf(AmountTag<T>{}, id);
        } else {
            throw sys::Exception("Could not find stackable item with id: " + id);
        }
    }
    // Whether the stack of kind T under `itemId` holds at least `amount`; false when not held.
    template <class T> bool CanAfford(const std::string& itemId, const T& amount) const {
        if constexpr (IsAmountType<T>) {
            return static_cast<const IStackableItemsOf<T>&>(*this).CanAffordOf(AmountTag<T>{}, itemId,
                                                                               amount);
        } else {
            throw sys::ArgumentException(NotSupported<T>());
        }
    }
    // A stack by its kind, id and amount; a unique item by Contains.
    bool CanAfford(const sys::Ref<IInventoryItem>& item) const;
    // Whether all of `items` can be removed together: the amounts of one id and kind are summed
    // first, a unique item can be removed once, and a negative amount never can. True when empty.
    bool CanAfford(const std::vector<sys::Ref<IInventoryItem>>& items) const;

    virtual bool Contains(const std::string& key) const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>>
    ContainsAsReactiveProperty(const std::string& key) = 0;
    bool Contains(const sys::Ref<IInventoryItem>& item) const { return Contains(item->Id()); }

    // The floor of the fractional and whole-number amounts plus the unique items, in float.
    virtual std::int32_t Count() const = 0;
    // Fractional stacks, whole-number stacks, BigNumber stacks, then unique items.
    virtual std::vector<sys::Ref<IInventoryItem>> Items() const = 0;
    bool IsReadOnly() const { return false; }

private:
    template <class T> static std::string NotSupported() {
        return "Type " + sys::TypeOf<T>().Name() + " is not supported";
    }
};

} // namespace Kavo::Inventory
