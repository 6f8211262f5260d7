// A map that keeps its insertion order, for dictionaries whose iteration order matters.
#pragma once

#include "system/Exceptions.h"

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace sys {

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>> class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    bool contains(const K& key) const { return index_.find(key) != index_.end(); }

    // The pointer goes straight into the vector, so an insertion that reallocates, or an erase or
    // clear, can leave it dangling or on another entry. Absent keys give null.
    V* find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &items_[it->second].second;
    }
    const V* find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &items_[it->second].second;
    }

    // Throws KeyNotFoundException when absent.
    V& at(const K& key) {
        if (auto* v = find(key)) {
            return *v;
        }
        throw KeyNotFoundException();
    }
    const V& at(const K& key) const {
        if (auto* v = find(key)) {
            return *v;
        }
        throw KeyNotFoundException();
    }

    // Inserts at the end when absent; returns false (and changes nothing) when present.
    bool insert(K key, V value) {
        if (contains(key)) {
            return false;
        }
        // The index is filled first because the next line moves the key away; the size before the
        // append is the position the new entry will take.
        index_.emplace(key, items_.size());
        items_.emplace_back(std::move(key), std::move(value));
        return true;
    }

    // Sets the value, keeping the key's place when present.
    V& set(const K& key, V value) {
        if (auto* v = find(key)) {
            *v = std::move(value);
            return *v;
        }
        // The lookup above has shown the key to be absent, so the insert appends and the last
        // element is the new one.
        insert(key, std::move(value));
        return items_.back().second;
    }

    // Reading an absent key also adds it, with a value-initialised V at the end; use find or at to
    // look without inserting.
    V& operator[](const K& key) {
        if (auto* v = find(key)) {
            return *v;
        }
        insert(key, V{});
        return items_.back().second;
    }

    bool erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) {
            return false;
        }
        std::size_t at = it->second;
        index_.erase(it);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
        // Everything behind the gap has moved down one place, so its index is rewritten. Erasing B
        // from A, B, C, D sets C to 1 and D to 2. The cost grows with the number of entries after
        // the erased one.
        for (std::size_t i = at; i < items_.size(); ++i) {
            index_[items_[i].first] = i;
        }
        return true;
    }

    void clear() {
        items_.clear();
        index_.clear();
    }

    std::vector<K> keys() const {
        std::vector<K> out;
        out.reserve(items_.size());
        for (const auto& kv : items_) {
            out.push_back(kv.first);
        }
        return out;
    }

    std::vector<V> values() const {
        std::vector<V> out;
        out.reserve(items_.size());
        for (const auto& kv : items_) {
            out.push_back(kv.second);
        }
        return out;
    }

private:
    std::vector<value_type> items_;
    std::unordered_map<K, std::size_t, Hash, Eq> index_;
};

} // namespace sys
