/*
 * Keeps an ordered list of members and starts them one after another. Every change to the list
 * raises a version number, which Initialize compares before each step to notice changes made
 * during the walk.
 */
#include "Initalizables/CompositeInitializable.h"

#include "system/Exceptions.h"

#include <algorithm>

namespace Kavo::Initializables {

void CompositeInitializable::Initialize() {
    const std::uint64_t started = version_;
    for (std::size_t i = 0;; ++i) {
        // Tested before the end check, so a change by the last member also throws. With A, B and
        // C, if A adds D, only A has run.
        if (version_ != started) {
            throw sys::InvalidOperationException(
                "Collection was modified; enumeration operation may not execute.");
        }
        if (i >= initializables_.size()) {
            return;
        }
        // Copied so that a member clearing the list cannot destroy itself mid-call.
        sys::Ref<IInitializable> member = initializables_[i];
        if (member) {
            member->Initialize();
        } else {
            // Add accepts null, so the error comes only here, after the members before it have
            // run.
            throw sys::NullReferenceException();
        }
    }
}

void CompositeInitializable::Add(sys::Ref<IInitializable> initializable) {
    initializables_.push_back(std::move(initializable));
    ++version_;
}

void CompositeInitializable::Clear() {
    initializables_.clear();
    ++version_;
}

bool CompositeInitializable::Contains(const sys::Ref<IInitializable>& item) const {
    return std::find(initializables_.begin(), initializables_.end(), item) != initializables_.end();
}

void CompositeInitializable::CopyTo(std::span<sys::Ref<IInitializable>> array,
                                    std::int32_t arrayIndex) const {
    // Must precede the cast: -1 would become the largest size_t, and with three members the sum
    // would wrap to 2 and pass the length test for an array of 2 or more.
    if (arrayIndex < 0) {
        throw sys::ArgumentOutOfRangeException("Non-negative number required. (Parameter 'arrayIndex')");
    }
    if (array.size() < static_cast<std::size_t>(arrayIndex) + initializables_.size()) {
        throw sys::ArgumentException(
            "Destination array was not long enough. Check the destination index, length, "
            "and the array's lower bounds. (Parameter 'destinationArray')");
    }
    std::copy(initializables_.begin(), initializables_.end(), array.begin() + arrayIndex);
}

bool CompositeInitializable::Remove(const sys::Ref<IInitializable>& item) {
    auto it = std::find(initializables_.begin(), initializables_.end(), item);
    if (it == initializables_.end()) {
        return false;
    }
    initializables_.erase(it);
    // A miss leaves the version alone, so removing an absent member does not end a walk.
    ++version_;
    return true;
}

} // namespace Kavo::Initializables
