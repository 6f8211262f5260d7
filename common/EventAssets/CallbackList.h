// A list of parameterless callbacks, added and removed by identity. The list is replaced as a
// whole on each change, so an invocation walks the callbacks present when it began.
#pragma once

#include "system/Object.h"

#include <functional>
#include <memory>
#include <vector>

namespace Kavo::EventAssets {

using EventCallback = sys::Ref<const std::function<void()>>;

inline EventCallback MakeCallback(std::function<void()> action) {
    return std::make_shared<const std::function<void()>>(std::move(action));
}

class CallbackList {
public:
    using Snapshot = std::shared_ptr<const std::vector<EventCallback>>;

    void Add(const EventCallback& callback);
    // Removes the last occurrence; a callback not in the list is ignored.
    void Remove(const EventCallback& callback);
    // Calls the callbacks present now, in the order added.
    void Invoke() const;

    Snapshot Callbacks() const { return callbacks_; }
    bool Empty() const { return !callbacks_ || callbacks_->empty(); }

private:
    Snapshot callbacks_;
};

} // namespace Kavo::EventAssets
