// The player's item collection as the game uses it: a removal the player cannot afford is refused
// with an overlay message naming the currency ("Not enough Gems"); everything else reaches the
// wrapped collection unchanged. The shared operations run through this decorator.
#pragma once

#include "Inventory/Presentation/IInventoryItemPresentationProvider.h"
#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "OverlayText/IOverlayTextController.h"

#include <string>

namespace Kavo::Inventory {

// Works by delegation: the single-item TryRemove adds behaviour, and the other overrides pass
// their arguments to `decorated_` and return its answer. No item or balance is stored here, so
// there is no second copy to keep in step. The `using` lines are needed because an override hides
// base overloads of the same name; without them, calls to those overloads on this type would not
// compile.
class InventoryItemCollectionInsufficientAmountDecorator : public IInventoryItemCollection {
public:
    // `format` gets the currency's plural name as argument 0.
    InventoryItemCollectionInsufficientAmountDecorator(
        sys::Ref<IInventoryItemCollection> decorated,
        sys::Ref<OverlayText::IOverlayTextController> overlayTextController,
        sys::Ref<IInventoryItemPresentationProvider> inventoryItemPresentationProvider, std::string format);

    using IInventoryItemCollection::Add;
    using IInventoryItemCollection::Contains;
    using IInventoryItemCollection::GetItem;
    using IInventoryItemCollection::TryRemove;

    // Refused when unaffordable: one overlay message per refused call, false, nothing removed. An
    // item without display data is named by its id, with a warning.
    bool TryRemove(const sys::Ref<IInventoryItem>& item, const std::string& sink) override;

    // Nothing is checked here; what happens to a null item is up to the wrapped collection.
    void Add(const sys::Ref<IInventoryItem>& item, const std::string& faucet) override {
        decorated_->Add(item, faucet);
    }
    // Goes straight through, with no affordability check and no overlay message.
    void Clear() override { decorated_->Clear(); }
    sys::Ref<IInventoryItem> GetItem(const std::string& id) const override { return decorated_->GetItem(id); }
    // Subscribers are attached to the wrapped collection's own stream, so this class raises no
    // events itself and must not add any for a forwarded call, or they would be reported twice.
    sys::Ref<rx::IObservable<InventoryItemChange>> ObserveAdd() override { return decorated_->ObserveAdd(); }
    sys::Ref<rx::IObservable<InventoryItemChange>> ObserveRemove() override {
        return decorated_->ObserveRemove();
    }
    bool Contains(const std::string& key) const override { return decorated_->Contains(key); }
    // Hands out the wrapped collection's property, so it follows that collection and not this
    // object.
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>>
    ContainsAsReactiveProperty(const std::string& key) override {
        return decorated_->ContainsAsReactiveProperty(key);
    }
    std::int32_t Count() const override { return decorated_->Count(); }
    std::vector<sys::Ref<IInventoryItem>> Items() const override { return decorated_->Items(); }

    // From here on come the per-amount-type hooks, one overload each for int, float and BigNumber.
    // The tag carries no amount; its type selects the overload. Each forwards through Hooks with
    // the same type, and a new amount type would need its own set.
    sys::Ref<IStackableInventoryItem<std::int32_t>> StackableItemOf(AmountTag<std::int32_t> tag,
                                                                    const std::string& id) const override {
        return Hooks<std::int32_t>().StackableItemOf(tag, id);
    }
    sys::Ref<IStackableInventoryItem<float>> StackableItemOf(AmountTag<float> tag,
                                                             const std::string& id) const override {
        return Hooks<float>().StackableItemOf(tag, id);
    }
    sys::Ref<IStackableInventoryItem<BigNumbers::BigNumber>>
    StackableItemOf(AmountTag<BigNumbers::BigNumber> tag, const std::string& id) const override {
        return Hooks<BigNumbers::BigNumber>().StackableItemOf(tag, id);
    }
    std::vector<sys::Ref<IStackableInventoryItem<std::int32_t>>>
    StackableItemsOf(AmountTag<std::int32_t> tag) const override {
        return Hooks<std::int32_t>().StackableItemsOf(tag);
    }
    std::vector<sys::Ref<IStackableInventoryItem<float>>>
    StackableItemsOf(AmountTag<float> tag) const override {
        return Hooks<float>().StackableItemsOf(tag);
    }
    std::vector<sys::Ref<IStackableInventoryItem<BigNumbers::BigNumber>>>
    StackableItemsOf(AmountTag<BigNumbers::BigNumber> tag) const override {
        return Hooks<BigNumbers::BigNumber>().StackableItemsOf(tag);
    }
    // Not const, unlike the item lookups above, so it cannot be called through a const reference
    // to the collection.
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>>
    StackableItemAmountOf(AmountTag<std::int32_t> tag, const std::string& id) override {
        return Hooks<std::int32_t>().StackableItemAmountOf(tag, id);
    }
    sys::Ref<rx::IReadOnlyReactiveProperty<float>> StackableItemAmountOf(AmountTag<float> tag,
                                                                         const std::string& id) override {
        return Hooks<float>().StackableItemAmountOf(tag, id);
    }
    sys::Ref<rx::IReadOnlyReactiveProperty<BigNumbers::BigNumber>>
    StackableItemAmountOf(AmountTag<BigNumbers::BigNumber> tag, const std::string& id) override {
        return Hooks<BigNumbers::BigNumber>().StackableItemAmountOf(tag, id);
    }
    // Answers from the wrapped balance and shows no message; a mere affordability question stays
    // silent, and only a refused TryRemove reaches the overlay.
    bool CanAffordOf(AmountTag<std::int32_t> tag, const std::string& itemId,
                     const std::int32_t& amount) const override {
        return Hooks<std::int32_t>().CanAffordOf(tag, itemId, amount);
    }
    bool CanAffordOf(AmountTag<float> tag, const std::string& itemId, const float& amount) const override {
        return Hooks<float>().CanAffordOf(tag, itemId, amount);
    }
    bool CanAffordOf(AmountTag<BigNumbers::BigNumber> tag, const std::string& itemId,
                     const BigNumbers::BigNumber& amount) const override {
        return Hooks<BigNumbers::BigNumber>().CanAffordOf(tag, itemId, amount);
    }

private:
    // Views the wrapped collection as its base for one amount type, so that the call names exactly
    // one set of hooks. It can be const and still return a mutable reference because the constness
    // of the pointer member does not extend to the object it points to; the non-const
    // StackableItemAmountOf overrides rely on this.
    template <class T> IStackableItemsOf<T>& Hooks() const { return *decorated_; }

    // Never null after construction, since the constructor throws otherwise; the forwarding
    // methods dereference it unchecked.
    sys::Ref<IInventoryItemCollection> decorated_;
    // May be null, in which case a refusal shows nothing.
    sys::Ref<OverlayText::IOverlayTextController> overlayTextController_;
    // May be null, in which case the message names the item's id.
    sys::Ref<IInventoryItemPresentationProvider> inventoryItemPresentationProvider_;
    // Filled in at each refusal: "Not enough {0}" with the plural name "Gems" gives "Not enough
    // Gems".
    std::string format_;
};

} // namespace Kavo::Inventory

// Lists the read-only interface as well, although the class declaration names only
// IInventoryItemCollection. It stands outside the namespace, hence the fully qualified names.
SYS_TYPE_BASES(Kavo::Inventory::InventoryItemCollectionInsufficientAmountDecorator,
               Kavo::Inventory::IInventoryItemCollection, Kavo::Inventory::IReadOnlyInventoryItemCollection)
