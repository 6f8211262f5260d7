// An array wrapped as one serialisable value, with last-element fallback for indexes past its end.
#pragma once

#include "engine/math/Vector2.h"
#include "system/Exceptions.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace Kavo::Extensions {

template <class T> class SerializableArray {
public:
    SerializableArray() = default;
    explicit SerializableArray(std::vector<T> values) : values_(std::move(values)) {}

    const std::vector<T>& Values() const { return values_; }
    void SetValues(std::vector<T> values) { values_ = std::move(values); }

    // Values[index] within the array, else the last element; a negative index or an empty array
    // is out of range.
    const T& GetAtOrLast(int index) const {
        if (index < 0 || values_.empty()) {
            throw sys::IndexOutOfRangeException();
        }
        const auto i = static_cast<std::size_t>(index);
        return i < values_.size() ? values_[i] : values_.back();
    }

private:
    std::vector<T> values_;
};

class SerializableArrayFloat : public SerializableArray<float> {
public:
    using SerializableArray<float>::SerializableArray;
};

class SerializableArrayVector2 : public SerializableArray<engine::Vector2> {
public:
    using SerializableArray<engine::Vector2>::SerializableArray;
};

} // namespace Kavo::Extensions
