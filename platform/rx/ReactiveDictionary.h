// A dictionary that reports its changes (add, remove, replace, reset, count) and iterates in
// insertion order.
#pragma once

#include "rx/ReactiveCollection.h"
#include "system/Exceptions.h"
#include "system/OrderedMap.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace rx {

// An event owns copies of its key and value, so an observer may keep it after the dictionary has
// changed.
template <class K, class V> struct DictionaryAddEvent {
    K Key;
    V Value;
    // Compares with the == of K and V themselves; a dictionary's custom Eq plays no part here.
    bool operator==(const DictionaryAddEvent&) const = default;
};

template <class K, class V> struct DictionaryRemoveEvent {
    K Key;
    V Value;
    bool operator==(const DictionaryRemoveEvent&) const = default;
};

// OldValue and NewValue can be equal, because SetItem does not compare them before it reports.
template <class K, class V> struct DictionaryReplaceEvent {
    K Key;
    V OldValue;
    V NewValue;
    bool operator==(const DictionaryReplaceEvent&) const = default;
};

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class IReadOnlyReactiveDictionary : public virtual sys::Object {
public:
    using Map = sys::OrderedMap<K, V, Hash, Eq>;

    virtual std::int32_t Count() const = 0;
    // Throws KeyNotFoundException for a missing key.
    virtual const V& Item(const K& key) const = 0;
    virtual bool ContainsKey(const K& key) const = 0;
    // Returns false for a missing key and, in ReactiveDictionary, leaves `value` as the caller had
    // it.
    virtual bool TryGetValue(const K& key, V& value) const = 0;
    // The live map, not a copy. Keys() and Values() copy out of it, while begin() and end() walk
    // it directly, so a loop that adds or removes entries should run over Keys() instead.
    virtual const Map& Entries() const = 0;

    virtual sys::Ref<IObservable<DictionaryAddEvent<K, V>>> ObserveAdd() = 0;
    virtual sys::Ref<IObservable<DictionaryRemoveEvent<K, V>>> ObserveRemove() = 0;
    virtual sys::Ref<IObservable<DictionaryReplaceEvent<K, V>>> ObserveReplace() = 0;
    virtual sys::Ref<IObservable<Unit>> ObserveReset() = 0;
    virtual sys::Ref<IObservable<std::int32_t>> ObserveCountChanged(bool notifyCurrentCount = false) = 0;

    // Read only: unlike std::map's operator[], a missing key is not inserted but ends in Item's
    // exception.
    const V& operator[](const K& key) const { return Item(key); }
    std::vector<K> Keys() const { return Entries().keys(); }
    std::vector<V> Values() const { return Entries().values(); }
    typename Map::const_iterator begin() const { return Entries().begin(); }
    typename Map::const_iterator end() const { return Entries().end(); }
};

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class IReactiveDictionary : public virtual IReadOnlyReactiveDictionary<K, V, Hash, Eq> {
public:
    // Throws ArgumentException when the key is present.
    virtual void Add(K key, V value) = 0;
    virtual bool Remove(const K& key) = 0;
    // The indexer's write: a replace when the key is present, else an add.
    virtual void SetItem(const K& key, V value) = 0;
    virtual void Clear() = 0;
};

// Keeps the entries in map_ and one stream per kind of change. Every write alters map_ first and
// emits afterwards, so an observer that reads the dictionary during a notification finds the new
// state. Dispose ends the streams but leaves the entries in place.
template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class ReactiveDictionary final : public IReactiveDictionary<K, V, Hash, Eq>, public IDisposable {
public:
    using Map = sys::OrderedMap<K, V, Hash, Eq>;

    ReactiveDictionary() = default;
    ReactiveDictionary(const ReactiveDictionary&) = delete;
    ReactiveDictionary& operator=(const ReactiveDictionary&) = delete;

    std::int32_t Count() const override { return static_cast<std::int32_t>(map_.size()); }
    // The reference points into map_, so it must not be used after its entry is removed.
    const V& Item(const K& key) const override { return map_.at(key); }
    bool ContainsKey(const K& key) const override { return map_.contains(key); }
    bool TryGetValue(const K& key, V& value) const override {
        if (const V* found = map_.find(key)) {
            value = *found;
            return true;
        }
        return false;
    }
    const Map& Entries() const override { return map_; }

    void Add(K key, V value) override {
        // Checked before anything is touched, so a rejected Add leaves the entries and the streams
        // as they were.
        if (map_.contains(key)) {
            throw sys::ArgumentException("An item with the same key has already been added.");
        }
        // Inserts copies, because the originals are moved into the event on the next line.
        map_.insert(key, value);
        Added(std::move(key), std::move(value));
    }

    bool Remove(const K& key) override {
        V* found = map_.find(key);
        if (!found) {
            return false;
        }
        // The value has to be taken out before erase destroys its slot; the remove event still
        // needs it.
        V old = std::move(*found);
        K removedKey = key; // `key` may refer to the entry being erased
        map_.erase(removedKey);
        // Count() runs after the erase, so removing one of three entries reports 2.
        detail::EmitChange(remove_, count_,
                           DictionaryRemoveEvent<K, V>{std::move(removedKey), std::move(old)}, Count());
        return true;
    }

    void SetItem(const K& key, V value) override {
        if (V* found = map_.find(key)) {
            // Stores a copy of the new value and takes the old one out in one step; `value` itself
            // is still needed for the event.
            V old = std::exchange(*found, value);
            // The number of entries is unchanged, so this path leaves count_ alone.
            detail::Emit(replace_, DictionaryReplaceEvent<K, V>{key, std::move(old), std::move(value)});
            return;
        }
        map_.insert(key, value);
        Added(key, std::move(value));
    }

    void Clear() override {
        // Must be read before clear(), after which the map is empty in any case. Clearing an empty
        // dictionary still reaches EmitReset, with false.
        bool hadItems = !map_.empty();
        map_.clear();
        detail::EmitReset(reset_, count_, hadItems);
    }

    sys::Ref<IObservable<DictionaryAddEvent<K, V>>> ObserveAdd() override { return detail::Lazy(add_); }
    sys::Ref<IObservable<DictionaryRemoveEvent<K, V>>> ObserveRemove() override {
        return detail::Lazy(remove_);
    }
    sys::Ref<IObservable<DictionaryReplaceEvent<K, V>>> ObserveReplace() override {
        return detail::Lazy(replace_);
    }
    sys::Ref<IObservable<Unit>> ObserveReset() override { return detail::Lazy(reset_); }
    sys::Ref<IObservable<std::int32_t>> ObserveCountChanged(bool notifyCurrentCount = false) override {
        // The count handed over is the one at the time of this call.
        return detail::ObserveCount(count_, Count(), notifyCurrentCount);
    }

    // Completes every stream.
    void Dispose() override { detail::CompleteStreams(add_, remove_, replace_, reset_, count_); }

private:
    // The shared end of Add and of SetItem's insert path. Call it only after the insert, since
    // Count() is read here: a third entry must report 3.
    void Added(K key, V value) {
        detail::EmitChange(add_, count_, DictionaryAddEvent<K, V>{std::move(key), std::move(value)}, Count());
    }

    Map map_;
    sys::Ref<Subject<DictionaryAddEvent<K, V>>> add_;
    sys::Ref<Subject<DictionaryRemoveEvent<K, V>>> remove_;
    sys::Ref<Subject<DictionaryReplaceEvent<K, V>>> replace_;
    sys::Ref<Subject<Unit>> reset_;
    sys::Ref<detail::CountSource> count_;
};

} // namespace rx
