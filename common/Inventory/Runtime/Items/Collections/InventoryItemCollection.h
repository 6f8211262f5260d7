// Everything the player owns: stacks of the three amount types and unique items, each in a map of
// its own kind keyed by id (one id may be held in several kinds at once). A stack once stored stays
// at amount 0 when emptied; only unique items leave. Signals are delivered inside the call that
// raises them, after the maps changed, so listeners read the new amounts and may call back in.
#pragma once

#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "system/OrderedMap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Kavo::Inventory {

class InventoryItemCollection : public IInventoryItemCollection, public rx::IDisposable {
public:
    InventoryItemCollection();
    // Stores each item by kind without signals; two items of one kind and id throw ArgumentException.
    explicit InventoryItemCollection(const std::vector<sys::Ref<IInventoryItem>>& items);
    ~InventoryItemCollection() override;
    InventoryItemCollection(const InventoryItemCollection&) = delete;
    InventoryItemCollection& operator=(const InventoryItemCollection&) = delete;

    using IInventoryItemCollection::Add;
    using IInventoryItemCollection::Contains;
    using IInventoryItemCollection::GetItem;
    using IInventoryItemCollection::TryRemove;

    sys::Ref<IInventoryItem> GetItem(const std::string& id) const override;
    sys::Ref<rx::IObservable<InventoryItemChange>> ObserveAdd() override;
    sys::Ref<rx::IObservable<InventoryItemChange>> ObserveRemove() override;
    bool Contains(const std::string& key) const override;
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> ContainsAsReactiveProperty(const std::string& key) override;
    std::int32_t Count() const override;
    std::vector<sys::Ref<IInventoryItem>> Items() const override;

    void Add(const sys::Ref<IInventoryItem>& item, const std::string& faucet) override;
    bool TryRemove(const sys::Ref<IInventoryItem>& item, const std::string& sink) override;
    // Empties every stack to 0 and removes every unique item, each with a remove signal (empty sink).
    void Clear() override;

    // Signals are not completed and the properties stay alive.
    void Dispose() override {}

    sys::Ref<IStackableInventoryItem<std::int32_t>> StackableItemOf(AmountTag<std::int32_t>,
                                                                    const std::string& id) const override;
    sys::Ref<IStackableInventoryItem<float>> StackableItemOf(AmountTag<float>,
                                                             const std::string& id) const override;
    sys::Ref<IStackableInventoryItem<BigNumbers::BigNumber>>
    StackableItemOf(AmountTag<BigNumbers::BigNumber>, const std::string& id) const override;
    std::vector<sys::Ref<IStackableInventoryItem<std::int32_t>>>
        StackableItemsOf(AmountTag<std::int32_t>) const override;
    std::vector<sys::Ref<IStackableInventoryItem<float>>> StackableItemsOf(AmountTag<float>) const override;
    std::vector<sys::Ref<IStackableInventoryItem<BigNumbers::BigNumber>>>
        StackableItemsOf(AmountTag<BigNumbers::BigNumber>) const override;
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>>
    StackableItemAmountOf(AmountTag<std::int32_t>, const std::string& id) override;
    sys::Ref<rx::IReadOnlyReactiveProperty<float>> StackableItemAmountOf(AmountTag<float>,
                                                                         const std::string& id) override;
    sys::Ref<rx::IReadOnlyReactiveProperty<BigNumbers::BigNumber>>
    StackableItemAmountOf(AmountTag<BigNumbers::BigNumber>, const std::string& id) override;
    bool CanAffordOf(AmountTag<std::int32_t>, const std::string& itemId,
                     const std::int32_t& amount) const override;
    bool CanAffordOf(AmountTag<float>, const std::string& itemId, const float& amount) const override;
    bool CanAffordOf(AmountTag<BigNumbers::BigNumber>, const std::string& itemId,
                     const BigNumbers::BigNumber& amount) const override;

private:
    template <class T> using StackMap = sys::OrderedMap<std::string, sys::Ref<IStackableInventoryItem<T>>>;

    template <class T> StackMap<T>& MapOf();
    template <class T> const StackMap<T>& MapOf() const;
    template <class T> void Store(const sys::Ref<IStackableInventoryItem<T>>& stack);
    template <class T> void AddStack(const sys::Ref<IStackableInventoryItem<T>>& stack);
    template <class T>
    bool RemoveStack(const sys::Ref<IStackableInventoryItem<T>>& stack, const std::string& sink);
    template <class T> sys::Ref<rx::IReadOnlyReactiveProperty<T>> AmountProperty(const std::string& id);
    template <class T> std::vector<sys::Ref<IStackableInventoryItem<T>>> StacksOf() const;
    template <class T> bool CanAffordStack(const std::string& itemId, const T& amount) const;
    void StoreUnique(const sys::Ref<IInventoryItem>& item);
    void RefreshContains(const std::string& id);

    StackMap<float> floatStackableItems_;
    StackMap<std::int32_t> intStackableItems_;
    StackMap<BigNumbers::BigNumber> bigNumberStackableItems_;
    sys::OrderedMap<std::string, sys::Ref<IInventoryItem>> uniqueItems_;
    sys::OrderedMap<std::string, sys::Ref<rx::ReactiveProperty<bool>>> containsReactiveProperties_;
    // Each held as the property of the amount type it was first asked for.
    sys::OrderedMap<std::string, sys::Ref<sys::Object>> stackableItemAmountObservables_;
    sys::Ref<rx::Subject<InventoryItemChange>> collectionAdd_;
    sys::Ref<rx::Subject<InventoryItemChange>> collectionRemove_;
    // The amount properties' subscriptions to the signals, ended with the collection.
    rx::CompositeDisposable amountSubscriptions_;
};

} // namespace Kavo::Inventory

SYS_TYPE_BASES(Kavo::Inventory::InventoryItemCollection, Kavo::Inventory::IInventoryItemCollection,
               Kavo::Inventory::IReadOnlyInventoryItemCollection, rx::IDisposable)
