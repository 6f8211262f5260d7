/*
 * Fans one Tick out to its members in three passes and lets members join or leave while that runs.
 * During a tick, Add and Remove only record the wish in two pending collections, so the walked map
 * does not change under the loops; Tick merges them at the end. Outside a tick both act at once.
 */
#include "Ticks/Runtime/CompositeTickable.h"

#include "system/Exceptions.h"

namespace Kavo::Ticks {

void CompositeTickable::Tick(float deltaTimeInSeconds) {
    isTicking_ = true;
    {
        // Covers only the three passes, while isTicking_ also spans the merge below. The guard
        // resets it when the block is left, also by an exception.
        walking_ = true;
        struct WalkGuard {
            bool& walking;
            ~WalkGuard() { walking = false; }
        } guard{walking_};
        for (auto& [key, member] : tickables_) {
            // Checked before every call, so a removal takes effect at once: a member removed
            // during the PreTick pass gets neither Tick nor PostTick this time.
            if (member.pre != nullptr && !tickablesToRemove_.contains(key)) {
                member.pre->PreTick(deltaTimeInSeconds);
            }
        }
        for (auto& [key, member] : tickables_) {
            if (!tickablesToRemove_.contains(key)) {
                member.tickable->Tick(deltaTimeInSeconds);
            }
        }
        for (auto& [key, member] : tickables_) {
            if (member.post != nullptr && !tickablesToRemove_.contains(key)) {
                member.post->PostTick(deltaTimeInSeconds);
            }
        }
    }
    // Joiners enter only now and get their first call in the next Tick.
    for (auto& [key, tickable] : tickablesToAdd_) {
        AddMember(tickable);
    }
    tickablesToAdd_.clear();
    for (const ITickable* key : tickablesToRemove_) {
        tickables_.erase(key);
    }
    tickablesToRemove_.clear();
    isTicking_ = false;
}

// Pending changes are not counted: with 3 members, one Add and one Remove during a tick, it stays
// 3 until the merge.
int32_t CompositeTickable::Count() const {
    return static_cast<int32_t>(tickables_.size());
}

void CompositeTickable::Add(sys::Ref<ITickable> tickable) {
    if (!tickable) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'tickable')");
    }
    if (!isTicking_) {
        AddMember(tickable);
        return;
    }
    // Cancelling a pending removal is not enough on its own: the removal may have been asked
    // for a tickable that was never a member, which must still join.
    tickablesToRemove_.erase(tickable.get());
    // A current member needs no entry here; dropping its pending removal was enough to keep it.
    if (!tickables_.contains(tickable.get())) {
        tickablesToAdd_.emplace(tickable.get(), std::move(tickable));
    }
}

void CompositeTickable::Clear() {
    if (walking_) {
        throw sys::InvalidOperationException(
            "Collection was modified; enumeration operation may not execute.");
    }
    tickables_.clear();
}

bool CompositeTickable::Contains(const sys::Ref<ITickable>& item) const {
    return tickables_.contains(item.get());
}

void CompositeTickable::CopyTo(std::vector<sys::Ref<ITickable>>& array, int32_t arrayIndex) const {
    // Tested before the cast below, which would turn a negative index into a huge unsigned one.
    if (arrayIndex < 0) {
        throw sys::ArgumentOutOfRangeException("Non-negative number required. (Parameter 'arrayIndex')");
    }
    // The array is not grown. With 2 members and index 3 it needs at least 5 slots, and 3 and 4
    // are written; a shorter one throws before any write.
    if (array.size() < static_cast<std::size_t>(arrayIndex) + tickables_.size()) {
        throw sys::ArgumentException(
            "Destination array is not long enough to copy all the items in the collection. Check array index "
            "and length.");
    }
    auto index = static_cast<std::size_t>(arrayIndex);
    for (const auto& [key, member] : tickables_) {
        array[index++] = member.tickable;
    }
}

bool CompositeTickable::Remove(const sys::Ref<ITickable>& tickable) {
    if (!tickable) {
        return true;
    }
    if (!isTicking_) {
        tickables_.erase(tickable.get());
        return true;
    }
    // Taking back a pending Add is enough, as that tickable never joined. Otherwise only a real
    // member is queued for removal.
    if (tickablesToAdd_.erase(tickable.get()) == 0 && tickables_.contains(tickable.get())) {
        tickablesToRemove_.insert(tickable.get());
    }
    return true;
}

// Adding a member again does nothing. The optional pre and post interfaces are looked up once
// here, so Tick needs only a null test; the raw pointers stay valid because the entry also holds
// the owning reference.
void CompositeTickable::AddMember(const sys::Ref<ITickable>& tickable) {
    if (tickables_.contains(tickable.get())) {
        return;
    }
    Member member{tickable, dynamic_cast<IPreTickable*>(tickable.get()),
                  dynamic_cast<IPostTickable*>(tickable.get())};
    tickables_.emplace(tickable.get(), std::move(member));
}

} // namespace Kavo::Ticks
