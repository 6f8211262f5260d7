// The values of a locator query: a lazy view over the locator's shared result buffer. Mapping a
// collider to its value (and the cone's filter) runs during the walk and reads the buffer as it is
// then, so a later query on the same locator changes what an earlier result yields.
#pragma once

#include "ColliderLocators/Runtime/ConeFilter.h"
#include "engine/physics3d/PhysicsScene.h"
#include "system/Exceptions.h"

#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <unordered_map>

namespace Kavo::ColliderLocators {

template <class T> using ColliderValueMap = std::unordered_map<const engine::physics3d::Collider*, T>;

template <class T> class LocatedValues {
public:
    LocatedValues(const ColliderValueMap<T>* values, std::span<engine::physics3d::Collider* const> colliders)
        : values_(values), colliders_(colliders), count_(colliders.size()) {}
    LocatedValues(const ColliderValueMap<T>* values, std::span<const engine::physics3d::RaycastHit> hits,
                  std::optional<ConeFilter> cone = std::nullopt)
        : values_(values), hits_(hits), count_(hits.size()), cone_(cone) {}

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        iterator() = default;
        iterator(const LocatedValues* view, std::size_t index) : view_(view), index_(index) {
            SkipRejected();
        }

        // A collider that no one registered: KeyNotFoundException.
        reference operator*() const {
            auto it = view_->values_->find(view_->ColliderAt(index_));
            if (it == view_->values_->end()) {
                throw sys::KeyNotFoundException();
            }
            return it->second;
        }
        pointer operator->() const { return &**this; }
        iterator& operator++() {
            ++index_;
            SkipRejected();
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.index_ == b.index_; }

    private:
        void SkipRejected() {
            while (index_ < view_->count_ && !view_->Keeps(index_)) {
                ++index_;
            }
        }

        const LocatedValues* view_ = nullptr;
        std::size_t index_ = 0;
    };

    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(this, count_); }

private:
    const engine::physics3d::Collider* ColliderAt(std::size_t i) const {
        return colliders_.empty() ? hits_[i].collider : colliders_[i];
    }
    bool Keeps(std::size_t i) const {
        const auto* collider = ColliderAt(i);
        return !cone_ || (collider && cone_->Keeps(*collider));
    }

    const ColliderValueMap<T>* values_;
    std::span<engine::physics3d::Collider* const> colliders_;
    std::span<const engine::physics3d::RaycastHit> hits_;
    std::size_t count_;
    std::optional<ConeFilter> cone_;
};

} // namespace Kavo::ColliderLocators
