// A reactive dictionary asset. Each load makes the live dictionary afresh and empty; the previous
// one is dropped as it is, so its observers hear nothing further.
#pragma once

#include "ReactiveAssets/Runtime/ReadOnlyReactiveDictionaryAsset.h"
#include "system/Equals.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace Kavo::ReactiveAssets {

// Holds no stored entries, unlike the list asset: what is added lasts only until the next load.
// The dictionary members go through Live() and throw before the first load. Observables belong to
// the dictionary live when they were obtained, so subscribers must observe again after another
// load.
template <class TKey, class TValue>
class ReactiveDictionaryAsset : public ReadOnlyReactiveDictionaryAsset<TKey, TValue>,
                                public virtual rx::IReactiveDictionary<sys::Held<TKey>, sys::Held<TValue>> {
public:
    using KeyType = sys::Held<TKey>;
    using MappedType = sys::Held<TValue>;
    using Pair = std::pair<KeyType, MappedType>;
    using Map = typename rx::IReadOnlyReactiveDictionary<KeyType, MappedType>::Map;

    void OnLoaded() override {
        innerReactiveDictionary = sys::MakeRef<rx::ReactiveDictionary<KeyType, MappedType>>();
    }

    std::int32_t Count() const override { return Live().Count(); }
    const MappedType& Item(const KeyType& key) const override { return Live().Item(key); }
    bool ContainsKey(const KeyType& key) const override { return Live().ContainsKey(key); }
    bool TryGetValue(const KeyType& key, MappedType& value) const override {
        return Live().TryGetValue(key, value);
    }
    const Map& Entries() const override { return Live().Entries(); }
    bool IsReadOnly() const { return false; }

    void Add(KeyType key, MappedType value) override { Live().Add(std::move(key), std::move(value)); }
    bool Remove(const KeyType& key) override { return Live().Remove(key); }
    // A replace for a key present, an add otherwise.
    void SetItem(const KeyType& key, MappedType value) override { Live().SetItem(key, std::move(value)); }
    void Clear() override { Live().Clear(); }

    // The key-value-pair forms of the plain dictionary.
    void Add(const Pair& pair) { Live().Add(pair.first, pair.second); }
    // True only when both key and value match. With "a" mapped to 1, the pair ("a", 2) is not
    // contained.
    bool Contains(const Pair& pair) const {
        MappedType value{};
        // The && stops at a missing key, so the default-made value above is never compared and
        // cannot match by accident.
        return Live().TryGetValue(pair.first, value) && sys::Equals(value, pair.second);
    }
    // Removes by key, but only after the value has matched too: with "a" mapped to 1, removing
    // ("a", 2) returns false and leaves the entry in place.
    bool Remove(const Pair& pair) { return Contains(pair) && Live().Remove(pair.first); }
    // Copies in the order in which Entries is walked. Too small an array throws before any slot is
    // written.
    void CopyTo(std::span<Pair> array, std::int32_t arrayIndex) const {
        const auto& entries = Live().Entries();
        // A negative index must be caught before the cast, which would turn it into a huge number
        // that can wrap in the sum. With 2 entries and arrayIndex 3, an array of 5 just fits and
        // one of 4 throws.
        if (arrayIndex < 0 || array.size() < static_cast<std::size_t>(arrayIndex) + entries.size()) {
            throw sys::ArgumentException("Destination array was not long enough.");
        }
        std::size_t i = static_cast<std::size_t>(arrayIndex);
        for (const auto& entry : entries) {
            array[i++] = Pair(entry.first, entry.second);
        }
    }

    sys::Ref<rx::IObservable<rx::DictionaryAddEvent<KeyType, MappedType>>> ObserveAdd() override {
        return Live().ObserveAdd();
    }
    sys::Ref<rx::IObservable<rx::DictionaryRemoveEvent<KeyType, MappedType>>> ObserveRemove() override {
        return Live().ObserveRemove();
    }
    sys::Ref<rx::IObservable<rx::DictionaryReplaceEvent<KeyType, MappedType>>> ObserveReplace() override {
        return Live().ObserveReplace();
    }
    sys::Ref<rx::IObservable<rx::Unit>> ObserveReset() override { return Live().ObserveReset(); }
    sys::Ref<rx::IObservable<std::int32_t>> ObserveCountChanged(bool notifyCurrentCount = false) override {
        return Live().ObserveCountChanged(notifyCurrentCount);
    }

private:
    // The one place that checks for a load; being const, it serves the lookups as well as the
    // changes.
    rx::ReactiveDictionary<KeyType, MappedType>& Live() const {
        if (!innerReactiveDictionary) {
            throw sys::InvalidOperationException("The dictionary asset has not been loaded.");
        }
        return *innerReactiveDictionary;
    }

    // Null until the first OnLoaded.
    sys::Ref<rx::ReactiveDictionary<KeyType, MappedType>> innerReactiveDictionary;
};

} // namespace Kavo::ReactiveAssets
