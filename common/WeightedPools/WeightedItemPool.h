// A weighted pool over entries of its own and attached lists. Nothing is cached: each draw sums
// the weights anew (own entries first, then each attached list as it is at that moment) and walks
// them again with a random value in [0, total], so changes anywhere count at the next draw.
#pragma once

#include "WeightedPools/IWeightedItemPool.h"
#include "system/Exceptions.h"
#include "system/Random.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace Kavo::WeightedPools {

template <class T> class WeightedItemPool final : public IWeightedItemPool<T> {
public:
    // Draws a float in the closed range between its two arguments (in either order).
    using RandomRange = std::function<float(float min, float max)>;

    // Draws from the run's seeded source, which the pool shares.
    explicit WeightedItemPool(sys::Ref<sys::Random> random)
        : range_([random = std::move(random)](float min, float max) { return random->Range(min, max); }) {}
    // Draws through `range`, so that a test can pin the value.
    explicit WeightedItemPool(RandomRange range) : range_(std::move(range)) {}

    // Every entry in draw order, read while it is walked: each attached list is read when the walk
    // reaches it. The pool must not change during the walk.
    class Items {
    public:
        class iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = WeightedItem<T>;
            using difference_type = std::ptrdiff_t;
            using pointer = const WeightedItem<T>*;
            using reference = const WeightedItem<T>&;

            iterator() = default;
            iterator(const WeightedItemPool* pool, std::size_t list) : pool_(pool), list_(list) {
                SkipEmpty();
            }

            reference operator*() const { return (*pool_->ListAt(list_))[pos_]; }
            pointer operator->() const { return &**this; }
            iterator& operator++() {
                ++pos_;
                SkipEmpty();
                return *this;
            }
            iterator operator++(int) {
                iterator before = *this;
                ++*this;
                return before;
            }
            friend bool operator==(const iterator& a, const iterator& b) {
                return a.list_ == b.list_ && a.pos_ == b.pos_;
            }

        private:
            // List 0 is the pool's own; list k > 0 is the (k - 1)-th attached one.
            void SkipEmpty() {
                while (list_ < pool_->ListCount() && pos_ >= pool_->ListAt(list_)->size()) {
                    ++list_;
                    pos_ = 0;
                }
            }

            const WeightedItemPool* pool_ = nullptr;
            std::size_t list_ = 0;
            std::size_t pos_ = 0;
        };

        explicit Items(const WeightedItemPool* pool) : pool_(pool) {}
        iterator begin() const { return iterator(pool_, 0); }
        iterator end() const { return iterator(pool_, pool_->ListCount()); }

    private:
        const WeightedItemPool* pool_;
    };

    Items GetItems() const { return Items(this); }

    void Add(WeightedItem<T> item) override { items_.push_back(std::move(item)); }
    void Remove(const WeightedItem<T>& item) override {
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it != items_.end()) {
            items_.erase(it);
        }
    }
    void Add(WeightedItemList<T> items) override {
        if (!items) {
            throw sys::ArgumentNullException("Value cannot be null. (Parameter 'items')");
        }
        itemLists_.push_back(std::move(items));
    }
    void Remove(const WeightedItemList<T>& items) override {
        auto it = std::find_if(itemLists_.begin(), itemLists_.end(),
                               [&](const WeightedItemList<T>& list) { return list.get() == items.get(); });
        if (it != itemLists_.end()) {
            itemLists_.erase(it);
        }
    }
    void Clear() override {
        items_.clear();
        itemLists_.clear();
    }

    // The random value r lies in [0, total] (in [total, 0] when only negative weights sum up);
    // walking the entries, the first one that brings r to 0 or below wins, so r = 0 gives the first
    // entry and an entry of weight 0 or less after it never wins.
    T Draw() override {
        float total = 0.0f;
        for (const auto& entry : GetItems()) {
            total += entry.Weight;
        }
        float r = range_(0.0f, total);
        const WeightedItem<T>* lastPositive = nullptr;
        for (const auto& entry : GetItems()) {
            r -= entry.Weight;
            if (!(r > 0.0f)) {
                return entry.Item;
            }
            if (entry.Weight > 0.0f) {
                lastPositive = &entry;
            }
        }
        // Float rounding can leave r above 0 when it was drawn at or near the total: the walk's
        // differences need not cancel the sum exactly. The draw still belongs to the top of the range.
        if (lastPositive) {
            return lastPositive->Item;
        }
        throw sys::Exception("WeightedItemPool.Draw() failed to draw an item.");
    }

private:
    std::size_t ListCount() const { return itemLists_.size() + 1; }
    const std::vector<WeightedItem<T>>* ListAt(std::size_t list) const {
        return list == 0 ? &items_ : itemLists_[list - 1].get();
    }

    RandomRange range_;
    std::vector<WeightedItem<T>> items_;
    std::vector<WeightedItemList<T>> itemLists_;
};

} // namespace Kavo::WeightedPools
