// Blocking subscriptions and the switch over a stream of awaitable subjects.
#pragma once

#include "AsyncObservables/Domain/IAsyncObservable.h"
#include "AsyncObservables/Domain/SwitchAwaitableSubject.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace Kavo::AsyncObservables {

// Runs `onNext` for every value as blocking work at `order`, so the sender waits for it; it does
// not run during the delivery itself. The subscription does not keep the observable alive.
template <rx::ObservableRef S>
sys::Ref<rx::IDisposable> SubscribeBlocking(const S& asyncObservable,
                                            std::function<tasks::Task<>(const rx::ElementOf<S>&)> onNext,
                                            std::int32_t order) {
    using T = rx::ElementOf<S>;
    sys::Ref<IAsyncObservable<T>> target = asyncObservable;
    sys::WeakRef<IAsyncObservable<T>> weak = target;
    return target->Subscribe([weak, onNext = std::move(onNext), order](const T& value) {
        if (auto observable = weak.lock()) {
            observable->Block([onNext, value] { return onNext(value); }, order);
        }
    });
}

template <class T>
sys::Ref<IAsyncObservable<T>> Switch(sys::Ref<rx::IObservable<sys::Ref<IAsyncObservable<T>>>> sources) {
    return sys::MakeRef<SwitchAwaitableSubject<T>>(std::move(sources));
}

} // namespace Kavo::AsyncObservables
