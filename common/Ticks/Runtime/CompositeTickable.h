// A set of tickables that is itself a tickable. Membership changes made while it ticks (from
// inside a member's tick, say) wait until the end of that tick.
#pragma once

#include "Ticks/Runtime/ITickable.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Kavo::Ticks {

class CompositeTickable : public virtual ITickable {
    struct Member {
        sys::Ref<ITickable> tickable;
        IPreTickable* pre = nullptr;
        IPostTickable* post = nullptr;
    };
    using Members = std::unordered_map<const ITickable*, Member>;

public:
    class const_iterator {
    public:
        using value_type = sys::Ref<ITickable>;
        using difference_type = std::ptrdiff_t;
        const_iterator() = default;
        explicit const_iterator(Members::const_iterator it) : it_(it) {}
        const sys::Ref<ITickable>& operator*() const { return it_->second.tickable; }
        const sys::Ref<ITickable>* operator->() const { return &it_->second.tickable; }
        const_iterator& operator++() {
            ++it_;
            return *this;
        }
        const_iterator operator++(int) {
            auto copy = *this;
            ++it_;
            return copy;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        Members::const_iterator it_;
    };

    CompositeTickable() = default;
    CompositeTickable(const CompositeTickable&) = delete;
    CompositeTickable& operator=(const CompositeTickable&) = delete;

    // Pre-tick, tick and post-tick passes over the members, then the deferred changes. A member
    // whose removal is pending when the walk reaches it is skipped. An exception from a member
    // leaves the deferred changes for the end of the next tick that completes.
    void Tick(float deltaTimeInSeconds) override;

    // The members only; pending changes are not counted.
    virtual int32_t Count() const;
    virtual bool IsReadOnly() const { return false; }
    virtual void Add(sys::Ref<ITickable> tickable);
    // Empties the members at once; InvalidOperationException while a pass walks them.
    virtual void Clear();
    virtual bool Contains(const sys::Ref<ITickable>& item) const;
    virtual void CopyTo(std::vector<sys::Ref<ITickable>>& array, int32_t arrayIndex) const;
    // Always true, member or not.
    virtual bool Remove(const sys::Ref<ITickable>& tickable);

    const_iterator begin() const { return const_iterator(tickables_.begin()); }
    const_iterator end() const { return const_iterator(tickables_.end()); }

    bool IsTicking() const { return isTicking_; }

private:
    void AddMember(const sys::Ref<ITickable>& tickable);

    Members tickables_;
    std::unordered_set<const ITickable*> tickablesToRemove_;
    std::unordered_map<const ITickable*, sys::Ref<ITickable>> tickablesToAdd_;
    bool isTicking_ = false;
    // True only while a pass walks the members, unlike isTicking_, which an exception leaves set.
    bool walking_ = false;
};

} // namespace Kavo::Ticks
