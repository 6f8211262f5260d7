// Clamped element and range access over arrays.
#pragma once

#include "system/Exceptions.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Kavo::Extensions {

class ArrayExtensions {
public:
    // The element at `index` clamped into the array; an empty array is out of range.
    template <class T> static const T& GetClamped(const std::vector<T>& array, int index) {
        if (array.empty()) {
            throw sys::IndexOutOfRangeException();
        }
        const int last = static_cast<int>(array.size()) - 1;
        return array[static_cast<std::size_t>(std::clamp(index, 0, last))];
    }

    // The elements from `startIndex` through the clamped `endIndex`, inclusive.
    template <class T>
    static std::vector<T> GetRangeClamped(const std::vector<T>& array, int startIndex, int endIndex) {
        const int length = static_cast<int>(array.size());
        const int end = endIndex < startIndex ? startIndex : std::min(endIndex, length - 1);
        const int count = end - startIndex + 1;
        if (count < 0) {
            throw sys::OverflowException();
        }
        if (count >= 1 && (startIndex < 0 || end > length - 1)) {
            throw sys::ArgumentOutOfRangeException("Index is out of range! (Parameter 'array')");
        }
        std::vector<T> result;
        result.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            result.push_back(array[static_cast<std::size_t>(startIndex + i)]);
        }
        return result;
    }
};

} // namespace Kavo::Extensions
