// Awaiting a stream: ToTask completes with the next value of an observable that passes a predicate
// (the current value counts for a reactive property, which delivers it on subscription), then
// unsubscribes. An error of the stream or of the predicate fails the task; a stream that completes
// first fails it with InvalidOperationException; the token cancels it at once. Only the stream
// keeps the waiting observer: a stream dropped without completing frees it (the task never ends).
#pragma once

#include "rx/Core.h"
#include "system/Exceptions.h"
#include "tasks/CancellationToken.h"
#include "tasks/Task.h"

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace tasks {

namespace detail {

template <class T> T ObservedValueType(const rx::IObservable<T>*);

template <class T> class NextValueObserver final : public rx::IObserver<T> {
public:
    NextValueObserver(std::function<bool(const T&)> predicate, CancellationToken token)
        : predicate_(std::move(predicate)), token_(std::move(token)) {}

    const std::shared_ptr<TaskState<T>>& State() const { return state_; }

    void Start(rx::IObservable<T>& source, const std::shared_ptr<NextValueObserver>& self) {
        if (token_.IsCancellationRequested()) {
            state_->TrySetCanceled();
            return;
        }
        // The source's hold keeps this alive while it waits: once the source is gone nothing can
        // complete the task, so nothing else may keep this observer.
        self_ = self;
        std::weak_ptr<NextValueObserver> weak = self;
        registration_ = token_.Register([weak] {
            if (auto observer = weak.lock()) {
                auto keep = observer->Finish();
                observer->state_->TrySetCanceled();
            }
        });
        sys::Ref<rx::IDisposable> subscription;
        try {
            subscription = source.Subscribe(self);
        } catch (...) {
            // The caller gets the exception, not the task: nothing may keep this observer alive.
            auto keep = Finish();
            throw;
        }
        if (state_->IsCompleted()) {
            // Completed during Subscribe (a replayed current value): the handle came too late.
            if (subscription) {
                subscription->Dispose();
            }
        } else {
            subscription_ = std::move(subscription);
        }
    }

    void OnNext(const T& value) override {
        if (state_->IsCompleted()) {
            return;
        }
        try {
            if (predicate_ && !predicate_(value)) {
                return;
            }
        } catch (...) {
            auto keep = Finish();
            state_->TrySetException(std::current_exception());
            return;
        }
        auto keep = Finish();
        state_->TrySetResult(value);
    }
    void OnError(std::exception_ptr error) override {
        if (state_->IsCompleted()) {
            return;
        }
        auto keep = Finish();
        state_->TrySetException(std::move(error));
    }
    void OnCompleted() override {
        if (state_->IsCompleted()) {
            return;
        }
        auto keep = Finish();
        state_->TrySetException(
            std::make_exception_ptr(sys::InvalidOperationException("Sequence contains no elements.")));
    }

private:
    // Unsubscribes and drops the token callback before the awaiters resume. The caller holds the
    // returned reference while it still uses this observer.
    [[nodiscard]] std::shared_ptr<NextValueObserver> Finish() {
        auto self = self_.lock();
        self_.reset();
        registration_.Dispose();
        if (auto subscription = std::move(subscription_)) {
            subscription->Dispose();
        }
        return self;
    }

    std::shared_ptr<TaskState<T>> state_ = std::make_shared<TaskState<T>>();
    std::function<bool(const T&)> predicate_;
    CancellationToken token_;
    CancellationTokenRegistration registration_;
    sys::Ref<rx::IDisposable> subscription_;
    std::weak_ptr<NextValueObserver> self_;
};

} // namespace detail

// `Source` is any observable type (a subject, a reactive property, an asset); T is its value type.
template <class Source, class T = decltype(detail::ObservedValueType(static_cast<Source*>(nullptr)))>
Task<T> ToTask(const sys::Ref<Source>& source,
               std::type_identity_t<std::function<bool(const T&)>> predicate = nullptr,
               CancellationToken token = {}) {
    if (!source) {
        throw sys::ArgumentNullException();
    }
    auto observer = std::make_shared<detail::NextValueObserver<T>>(std::move(predicate), std::move(token));
    Task<T> task(observer->State());
    rx::IObservable<T>& observable = *source;
    observer->Start(observable, observer);
    return task;
}

template <class Source, class T = decltype(detail::ObservedValueType(static_cast<Source*>(nullptr)))>
Task<T> ToTask(const sys::Ref<Source>& source, CancellationToken token) {
    return ToTask(source, std::function<bool(const T&)>(nullptr), std::move(token));
}

} // namespace tasks
