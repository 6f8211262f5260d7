// A hot stream that its owner feeds by hand: OnNext, OnError, OnCompleted. Delivery is
// synchronous, in subscription order, over a snapshot of the observers.
#pragma once

#include "rx/Disposable.h"
#include "rx/ObserverList.h"
#include "system/Exceptions.h"

#include <exception>
#include <utility>

namespace rx {

template <class T> class Subject : public IObservable<T>, public IObserver<T> {
public:
    Subject() : core_(sys::MakeRef<detail::ObserverCore<T>>()) {}
    ~Subject() override { detail::ObserverCore<T>::Release(core_); }
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    // An observer that throws stops this emission: the exception reaches the caller and the
    // observers after it are not called for this value.
    void OnNext(const T& value) override { core_->Next(value); }
    // Terminates the subject: later subscribers get the error (or completion) at once.
    void OnError(std::exception_ptr error) override { core_->Failed(error); }
    void OnCompleted() override { core_->Completed(); }

    bool HasObservers() const { return core_->HasObservers(); }
    bool IsTerminated() const { return core_->Terminated(); }

    sys::Ref<IDisposable> SubscribeObserver(sys::Ref<IObserver<T>> observer) override {
        if (core_->EndedFor(observer)) {
            return Disposable::Empty();
        }
        auto id = core_->Add(std::move(observer));
        return sys::MakeRef<detail::Subscription<T>>(core_, id);
    }

private:
    sys::Ref<detail::ObserverCore<T>> core_;
};

} // namespace rx
