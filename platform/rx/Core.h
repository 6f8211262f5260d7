// The reactive interfaces every module is written against: disposables, observers, observables
// and reactive properties. Single-threaded and synchronous.
#pragma once

#include "system/Object.h"

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace rx {

class IDisposable : public virtual sys::Object {
public:
    virtual void Dispose() = 0;
};

// The value of a stream that carries no data.
struct Unit {
    bool operator==(const Unit&) const { return true; }
};

template <class T> class IObserver : public virtual sys::Object {
public:
    virtual void OnNext(const T& value) = 0;
    virtual void OnError(std::exception_ptr error) = 0;
    virtual void OnCompleted() = 0;
};

template <class T> class IObservable : public virtual sys::Object {
public:
    // Implementations override this; callers use Subscribe.
    virtual sys::Ref<IDisposable> SubscribeObserver(sys::Ref<IObserver<T>> observer) = 0;

    sys::Ref<IDisposable> Subscribe(sys::Ref<IObserver<T>> observer) {
        return SubscribeObserver(std::move(observer));
    }
    // An error with no handler is rethrown to the emitter.
    sys::Ref<IDisposable> Subscribe(std::function<void(const T&)> onNext,
                                    std::function<void(std::exception_ptr)> onError = nullptr,
                                    std::function<void()> onCompleted = nullptr);
};

template <class T> class IReadOnlyReactiveProperty : public virtual IObservable<T> {
public:
    virtual T Value() const = 0;
    virtual bool HasValue() const = 0;
};

template <class T> class IReactiveProperty : public virtual IReadOnlyReactiveProperty<T> {
public:
    virtual void SetValue(T value) = 0;
};

// An observer made of functions.
template <class T> class AnonymousObserver final : public IObserver<T> {
public:
    AnonymousObserver(std::function<void(const T&)> onNext, std::function<void(std::exception_ptr)> onError,
                      std::function<void()> onCompleted)
        : onNext_(std::move(onNext)), onError_(std::move(onError)), onCompleted_(std::move(onCompleted)) {}

    void OnNext(const T& value) override {
        if (onNext_) {
            onNext_(value);
        }
    }
    void OnError(std::exception_ptr error) override {
        if (onError_) {
            onError_(error);
        } else {
            std::rethrow_exception(error);
        }
    }
    void OnCompleted() override {
        if (onCompleted_) {
            onCompleted_();
        }
    }

private:
    std::function<void(const T&)> onNext_;
    std::function<void(std::exception_ptr)> onError_;
    std::function<void()> onCompleted_;
};

template <class T>
sys::Ref<IDisposable> IObservable<T>::Subscribe(std::function<void(const T&)> onNext,
                                                std::function<void(std::exception_ptr)> onError,
                                                std::function<void()> onCompleted) {
    return SubscribeObserver(
        sys::MakeRef<AnonymousObserver<T>>(std::move(onNext), std::move(onError), std::move(onCompleted)));
}

// The name the rest of the code uses for a stream handed out by its owner.
template <class T> using Observable = IObservable<T>;

namespace detail {
template <class T> T ObservableElementOf(const IObservable<T>*);
template <class S> struct RefTarget {};
template <class X> struct RefTarget<std::shared_ptr<X>> { using type = X; };
} // namespace detail

// The element type of a Ref to anything observable: ElementOf<Ref<ReactiveProperty<int>>> is int.
template <class S>
using ElementOf = decltype(detail::ObservableElementOf(
    static_cast<typename detail::RefTarget<std::remove_cvref_t<S>>::type*>(nullptr)));

// A Ref to an IObservable<T> or to anything deriving from one, so that operators take a
// Ref<ReactiveProperty<T>> or a Ref<Subject<T>> as they are.
template <class S>
concept ObservableRef = requires {
    typename ElementOf<S>;
};

} // namespace rx
