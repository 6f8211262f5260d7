#include "Initalizables/CompositeInitializable.h"

#include "system/Exceptions.h"

#include <algorithm>

namespace Kavo::Initializables {

void CompositeInitializable::Initialize() {
    const std::uint64_t started = version;
    for (std::size_t i = 0;; ++i) {
        if (version != started) {
            throw sys::InvalidOperationException(
                "Collection was modified; enumeration operation may not execute.");
        }
        if (i >= initializables.size()) {
            return;
        }
        // Copied so that a member clearing the list cannot destroy itself mid-call.
        sys::Ref<IInitializable> member = initializables[i];
        if (member) {
            member->Initialize();
        } else {
            throw sys::NullReferenceException();
        }
    }
}

void CompositeInitializable::Add(sys::Ref<IInitializable> initializable) {
    initializables.push_back(std::move(initializable));
    ++version;
}

void CompositeInitializable::Clear() {
    initializables.clear();
    ++version;
}

bool CompositeInitializable::Contains(const sys::Ref<IInitializable>& item) const {
    return std::find(initializables.begin(), initializables.end(), item) != initializables.end();
}

void CompositeInitializable::CopyTo(std::span<sys::Ref<IInitializable>> array,
                                    std::int32_t arrayIndex) const {
    if (arrayIndex < 0) {
        throw sys::ArgumentOutOfRangeException("Non-negative number required. (Parameter 'arrayIndex')");
    }
    if (array.size() < static_cast<std::size_t>(arrayIndex) + initializables.size()) {
        throw sys::ArgumentException(
            "Destination array was not long enough. Check the destination index, length, "
            "and the array's lower bounds. (Parameter 'destinationArray')");
    }
    std::copy(initializables.begin(), initializables.end(), array.begin() + arrayIndex);
}

bool CompositeInitializable::Remove(const sys::Ref<IInitializable>& item) {
    auto it = std::find(initializables.begin(), initializables.end(), item);
    if (it == initializables.end()) {
        return false;
    }
    initializables.erase(it);
    ++version;
    return true;
}

} // namespace Kavo::Initializables
