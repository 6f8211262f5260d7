// An observable whose subscribers can hold up the sender: during a delivery they register
// blocking work under an order, the sender's task completes once all of it has run (orders in
// ascending order), and after-subscribers then receive the value.
#pragma once

#include "rx/Core.h"
#include "tasks/Task.h"

#include <cstdint>
#include <functional>

namespace Kavo::AsyncObservables {

// Starts one piece of blocking work and returns its task.
using BlockingTask = std::function<tasks::Task<>()>;

template <class T> class IAsyncObservable : public virtual rx::IObservable<T> {
public:
    // True while a value is being delivered and its blocking work runs.
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsExecuting() const = 0;
    // Accepted only during a delivery; otherwise InvalidOperationException.
    virtual void Block(BlockingTask blockingTask, std::int32_t order) = 0;
    virtual sys::Ref<rx::IDisposable> SubscribeAfter(std::function<void(const T&)> onNext) = 0;
};

} // namespace Kavo::AsyncObservables
