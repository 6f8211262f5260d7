// A typed publish-subscribe bus. Dispatch is by the type named at the call, never by the signal's
// run-time type: a signal fired as T reaches the observers of exactly T.
#pragma once

#include "rx/Core.h"
#include "rx/Subject.h"
#include "system/Exceptions.h"
#include "system/Object.h"
#include "system/Type.h"

#include <utility>

namespace Kavo::SignalBus {

// The bus's stream of one signal type. Disposing it lets every observer go; a handle kept from
// before refuses new subscribers.
template <class T> class SignalSubject final : public rx::IObservable<T>, public rx::IDisposable {
public:
    SignalSubject() : inner_(sys::MakeRef<rx::Subject<T>>()) {}

    void OnNext(const T& signal) {
        if (auto subject = inner_) { // held so that an observer disposing the bus cannot free it mid-walk
            subject->OnNext(signal);
        }
    }

    sys::Ref<rx::IDisposable> SubscribeObserver(sys::Ref<rx::IObserver<T>> observer) override {
        if (!inner_) {
            throw sys::ObjectDisposedException("Cannot access a disposed object.\nObject name: 'Subject'.");
        }
        return inner_->Subscribe(std::move(observer));
    }

    void Dispose() override { inner_.reset(); }

private:
    sys::Ref<rx::Subject<T>> inner_;
};

class ISignalBus : public virtual sys::Object {
public:
    // Delivers synchronously to every current observer of T, in subscription order; an
    // observer's error reaches the caller.
    template <class T> void Fire(const sys::Held<T>& signal) { SubjectOf<T>()->OnNext(signal); }

    // The signals of exactly T fired after the subscription.
    template <class T> sys::Ref<rx::IObservable<sys::Held<T>>> AsObservable() { return SubjectOf<T>(); }

protected:
    // The subject stored for `type`, made with `make` when there is none yet.
    virtual sys::Ref<rx::IDisposable> GetOrCreateSubject(sys::Type type,
                                                         sys::Ref<rx::IDisposable> (*make)()) = 0;

private:
    template <class T> static sys::Ref<rx::IDisposable> Make() {
        return sys::MakeRef<SignalSubject<sys::Held<T>>>();
    }
    template <class T> sys::Ref<SignalSubject<sys::Held<T>>> SubjectOf() {
        auto typed = std::dynamic_pointer_cast<SignalSubject<sys::Held<T>>>(
            GetOrCreateSubject(sys::TypeOf<T>(), &Make<T>));
        if (!typed) {
            throw sys::InvalidCastException("The bus holds no subject of " + sys::TypeOf<T>().Name() + ".");
        }
        return typed;
    }
};

} // namespace Kavo::SignalBus
