#include "EventAssets/CallbackList.h"

#include <algorithm>

namespace Kavo::EventAssets {

void CallbackList::Add(const EventCallback& callback) {
    if (!callback) {
        return;
    }
    auto next = callbacks ? std::vector<EventCallback>(*callbacks) : std::vector<EventCallback>{};
    next.push_back(callback);
    callbacks = std::make_shared<const std::vector<EventCallback>>(std::move(next));
}

void CallbackList::Remove(const EventCallback& callback) {
    if (!callbacks) {
        return;
    }
    auto it = std::find(callbacks->rbegin(), callbacks->rend(), callback);
    if (it == callbacks->rend()) {
        return;
    }
    std::vector<EventCallback> next(*callbacks);
    next.erase(next.begin() + (std::distance(it, callbacks->rend()) - 1));
    callbacks = next.empty() ? nullptr : std::make_shared<const std::vector<EventCallback>>(std::move(next));
}

void CallbackList::Invoke() const {
    Snapshot snapshot = callbacks;
    if (!snapshot) {
        return;
    }
    for (const auto& callback : *snapshot) {
        (*callback)();
    }
}

} // namespace Kavo::EventAssets
