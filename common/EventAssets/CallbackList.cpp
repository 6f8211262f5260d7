/*
 * Add and Remove edit a copy of the current vector and then publish it as the new snapshot, so a
 * published vector is not modified. An emptied list goes back to a null pointer.
 */
#include "EventAssets/CallbackList.h"

#include <algorithm>

namespace Kavo::EventAssets {

void CallbackList::Add(const EventCallback& callback) {
    if (!callback) {
        return;
    }
    auto next = callbacks_ ? std::vector<EventCallback>(*callbacks_) : std::vector<EventCallback>{};
    next.push_back(callback);
    callbacks_ = std::make_shared<const std::vector<EventCallback>>(std::move(next));
}

void CallbackList::Remove(const EventCallback& callback) {
    if (!callbacks_) {
        return;
    }
    auto it = std::find(callbacks_->rbegin(), callbacks_->rend(), callback);
    if (it == callbacks_->rend()) {
        return;
    }
    std::vector<EventCallback> next(*callbacks_);
    // The distance to rend is the forward index plus one: for A in {A, B, A} it is 3, so index 2
    // goes.
    next.erase(next.begin() + (std::distance(it, callbacks_->rend()) - 1));
    callbacks_ = next.empty() ? nullptr : std::make_shared<const std::vector<EventCallback>>(std::move(next));
}

void CallbackList::Invoke() const {
    // This copy keeps the vector alive if a callback changes the list.
    Snapshot snapshot = callbacks_;
    if (!snapshot) {
        return;
    }
    for (const auto& callback : *snapshot) {
        (*callback)();
    }
}

} // namespace Kavo::EventAssets
