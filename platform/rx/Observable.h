// Making observables: from a subscribe function, the constant sources (Empty, Return, Never) and
// streams over events that take handlers.
#pragma once

#include "rx/Disposable.h"
#include "system/Exceptions.h"

#include <functional>
#include <utility>

namespace rx {

// An observable whose Subscribe runs a function; every operator is made of these.
template <class T> class AnonymousObservable final : public IObservable<T> {
public:
    using SubscribeFunction = std::function<sys::Ref<IDisposable>(const sys::Ref<IObserver<T>>&)>;

    explicit AnonymousObservable(SubscribeFunction subscribe) : subscribe_(std::move(subscribe)) {}

    sys::Ref<IDisposable> SubscribeObserver(sys::Ref<IObserver<T>> observer) override {
        if (!observer) {
            throw sys::ArgumentNullException("Value cannot be null.\nParameter name: observer");
        }
        return subscribe_(observer);
    }

private:
    SubscribeFunction subscribe_;
};

// An observable that runs `subscribe(observer)` for each subscriber and returns its handle.
template <class T, class F> sys::Ref<IObservable<T>> Create(F&& subscribe) {
    return sys::MakeRef<AnonymousObservable<T>>(
        typename AnonymousObservable<T>::SubscribeFunction(std::forward<F>(subscribe)));
}

// Completes at once, without a value.
template <class T> sys::Ref<IObservable<T>> Empty() {
    return Create<T>([](const sys::Ref<IObserver<T>>& observer) {
        observer->OnCompleted();
        return Disposable::Empty();
    });
}

// Gives `value`, then completes.
template <class T> sys::Ref<IObservable<T>> Return(T value) {
    return Create<T>([value = std::move(value)](const sys::Ref<IObserver<T>>& observer) {
        observer->OnNext(value);
        observer->OnCompleted();
        return Disposable::Empty();
    });
}

// Never gives anything and never ends.
template <class T> sys::Ref<IObservable<T>> Never() {
    return Create<T>([](const sys::Ref<IObserver<T>>&) { return Disposable::Empty(); });
}

// An event handler held by reference, so that the event can tell handlers apart for removal.
template <class T> using Handler = std::function<void(const T&)>;

// A stream over an event: each subscription adds one handler through `addHandler` and its
// disposal removes that same handler through `removeHandler`.
template <class T>
sys::Ref<IObservable<T>> FromEvent(std::function<void(const sys::Ref<Handler<T>>&)> addHandler,
                                   std::function<void(const sys::Ref<Handler<T>>&)> removeHandler) {
    return Create<T>([addHandler, removeHandler](const sys::Ref<IObserver<T>>& observer) {
        auto handler = sys::MakeRef<Handler<T>>([observer](const T& value) { observer->OnNext(value); });
        addHandler(handler);
        return Disposable::Create([removeHandler, handler] { removeHandler(handler); });
    });
}

} // namespace rx
