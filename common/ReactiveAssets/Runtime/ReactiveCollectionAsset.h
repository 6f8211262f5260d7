// A reactive list asset. Each load makes the live collection afresh from the stored initial
// items (a copy: changing the collection never changes them); the previous collection is dropped
// as it is, so its observers hear nothing further.
#pragma once

#include "ReactiveAssets/Runtime/ReadOnlyReactiveCollectionAsset.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace Kavo::ReactiveAssets {

// The list members, reading, writing and observing alike, forward to the current collection
// through Live(), so OnLoaded must have run before they are called. An observable obtained here
// belongs to the collection that was live at that moment: after another load, a subscriber has to
// observe again to follow the new one.
template <class T>
class ReactiveCollectionAsset : public ReadOnlyReactiveCollectionAsset<T>,
                                public virtual rx::IReactiveCollection<sys::Held<T>> {
public:
    using ElementType = T;
    using ValueType = sys::Held<T>;

    const std::vector<ValueType>& InitialItems() const { return initialItems; }
    // Takes effect at the next load; a collection already live keeps its items.
    void SetInitialItems(std::vector<ValueType> items) { initialItems = std::move(items); }

    // References got earlier from Item or Items come from the collection replaced here, so they
    // must not be kept across a load.
    void OnLoaded() override { collection = sys::MakeRef<rx::ReactiveCollection<ValueType>>(initialItems); }

    std::int32_t Count() const override { return Live().Count(); }
    const ValueType& Item(std::int32_t index) const override { return Live().Item(index); }
    const std::vector<ValueType>& Items() const override { return Live().Items(); }
    bool IsReadOnly() const { return false; }

    void Add(ValueType item) override { Live().Add(std::move(item)); }
    void Insert(std::int32_t index, ValueType item) override { Live().Insert(index, std::move(item)); }
    bool Remove(const ValueType& item) override { return Live().Remove(item); }
    void RemoveAt(std::int32_t index) override { Live().RemoveAt(index); }
    // A replace.
    void SetItem(std::int32_t index, ValueType item) override { Live().SetItem(index, std::move(item)); }
    void Move(std::int32_t oldIndex, std::int32_t newIndex) override { Live().Move(oldIndex, newIndex); }
    void Clear() override { Live().Clear(); }
    // The whole range is checked before the first write, so a throw leaves the array untouched.
    // With 3 items and arrayIndex 2 the array needs at least 5 slots.
    void CopyTo(std::span<ValueType> array, std::int32_t arrayIndex) const {
        const auto& items = Live().Items();
        // The sign is tested before the cast: as a std::size_t, -1 plus 3 items would wrap round
        // to 2 and could pass the size check.
        if (arrayIndex < 0 || array.size() < static_cast<std::size_t>(arrayIndex) + items.size()) {
            throw sys::ArgumentException("Destination array was not long enough.");
        }
        std::copy(items.begin(), items.end(), array.begin() + arrayIndex);
    }

    sys::Ref<rx::IObservable<rx::CollectionAddEvent<ValueType>>> ObserveAdd() override {
        return Live().ObserveAdd();
    }
    sys::Ref<rx::IObservable<rx::CollectionRemoveEvent<ValueType>>> ObserveRemove() override {
        return Live().ObserveRemove();
    }
    sys::Ref<rx::IObservable<rx::CollectionReplaceEvent<ValueType>>> ObserveReplace() override {
        return Live().ObserveReplace();
    }
    sys::Ref<rx::IObservable<rx::CollectionMoveEvent<ValueType>>> ObserveMove() override {
        return Live().ObserveMove();
    }
    sys::Ref<rx::IObservable<rx::Unit>> ObserveReset() override { return Live().ObserveReset(); }
    sys::Ref<rx::IObservable<std::int32_t>> ObserveCountChanged(bool notifyCurrentCount = false) override {
        return Live().ObserveCountChanged(notifyCurrentCount);
    }

private:
    // Const, yet it returns a mutable collection, so the const readers and the writers share this
    // one check for a missing load.
    rx::ReactiveCollection<ValueType>& Live() const {
        if (!collection) {
            throw sys::InvalidOperationException("The collection asset has not been loaded.");
        }
        return *collection;
    }

    std::vector<ValueType> initialItems;
    // Null until the first OnLoaded, then replaced as a whole by each later one.
    sys::Ref<rx::ReactiveCollection<ValueType>> collection;
};

} // namespace Kavo::ReactiveAssets
