// Follows the latest of a stream of awaitable subjects: their values reach this subject's
// subscribers during their delivery (so a Block here holds up that source's sender), their
// after-values reach its after-subscribers, and IsExecuting shows the followed source's flag.
#pragma once

#include "AsyncObservables/Domain/IAsyncObservable.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "system/Exceptions.h"

#include <exception>
#include <mutex>
#include <utility>

namespace Kavo::AsyncObservables {

template <class T> class SwitchAwaitableSubject final : public IAsyncObservable<T>, public rx::IDisposable {
public:
    using Source = sys::Ref<IAsyncObservable<T>>;

    explicit SwitchAwaitableSubject(sys::Ref<rx::IObservable<Source>> sources)
        : state_(sys::MakeRef<State>()) {
        auto subscription = sources->Subscribe(sys::MakeRef<SwitchObserver>(state_));
        std::lock_guard lock(state_->gate);
        if (state_->disposed) {
            // The stream failed during the subscription.
            subscription->Dispose();
        } else {
            state_->sourcesSubscription = std::move(subscription);
        }
    }
    // Lets go of the sources and the followed source (its subscribers are not told).
    ~SwitchAwaitableSubject() override { state_->Release(); }
    SwitchAwaitableSubject(const SwitchAwaitableSubject&) = delete;
    SwitchAwaitableSubject& operator=(const SwitchAwaitableSubject&) = delete;

    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsExecuting() const override { return state_->isExecuting; }

    // Goes to the followed source; with none yet there is no delivery to hold up.
    void Block(BlockingTask blockingTask, std::int32_t order) override {
        Source source = state_->currentSource;
        if (!source) {
            throw sys::InvalidOperationException("Cannot block while not executing");
        }
        source->Block(std::move(blockingTask), order);
    }

    sys::Ref<rx::IDisposable> SubscribeAfter(std::function<void(const T&)> onNext) override {
        return state_->onAfter.Subscribe(std::move(onNext));
    }

    sys::Ref<rx::IDisposable> SubscribeObserver(sys::Ref<rx::IObserver<T>> observer) override {
        return state_->subject.SubscribeObserver(std::move(observer));
    }

    // Stops following: ends the subscription to the sources, completes the subscribers and
    // after-subscribers and lets go of the followed source.
    void Dispose() override { state_->Dispose(); }

private:
    struct State {
        sys::Ref<rx::ReactiveProperty<bool>> isExecuting = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
        rx::Subject<T> subject;
        rx::Subject<T> onAfter;
        rx::CompositeDisposable currentSourceDisposables;
        // Re-entrant: the failure path disposes under the gate it already holds.
        std::recursive_mutex gate;
        sys::Ref<rx::IDisposable> sourcesSubscription;
        Source currentSource;
        bool disposed = false;

        void Follow(const sys::Ref<State>& self, Source source) {
            std::lock_guard lock(gate);
            currentSourceDisposables.Clear();
            currentSource = source;
            if (!source) {
                isExecuting->SetValue(false);
                return;
            }
            sys::WeakRef<State> weak = self;
            currentSourceDisposables.Add(source->Subscribe([weak](const T& value) {
                if (auto state = weak.lock()) {
                    state->subject.OnNext(value);
                }
            }));
            currentSourceDisposables.Add(source->SubscribeAfter([weak](const T& value) {
                if (auto state = weak.lock()) {
                    state->onAfter.OnNext(value);
                }
            }));
            currentSourceDisposables.Add(source->IsExecuting()->Subscribe([weak](const bool& executing) {
                if (auto state = weak.lock()) {
                    state->isExecuting->SetValue(executing);
                }
            }));
        }

        void Fail(std::exception_ptr error) {
            std::lock_guard lock(gate);
            try {
                subject.OnError(error);
            } catch (...) {
                Dispose();
                throw;
            }
            Dispose();
        }

        void Complete() {
            std::lock_guard lock(gate);
            subject.OnCompleted();
        }

        void Dispose() {
            std::lock_guard lock(gate);
            disposed = true;
            Release();
            subject.OnCompleted();
            onAfter.OnCompleted();
        }

        void Release() {
            std::lock_guard lock(gate);
            if (auto subscription = std::exchange(sourcesSubscription, nullptr)) {
                subscription->Dispose();
            }
            currentSourceDisposables.Clear();
            currentSource = nullptr;
        }
    };

    // Observes the stream of sources; holds the subject's state weakly.
    class SwitchObserver final : public rx::IObserver<Source> {
    public:
        explicit SwitchObserver(const sys::Ref<State>& parent) : parent_(parent) {}
        void OnNext(const Source& value) override {
            if (auto parent = parent_.lock()) {
                parent->Follow(parent, value);
            }
        }
        void OnError(std::exception_ptr error) override {
            if (auto parent = parent_.lock()) {
                parent->Fail(error);
            }
        }
        void OnCompleted() override {
            if (auto parent = parent_.lock()) {
                parent->Complete();
            }
        }

    private:
        sys::WeakRef<State> parent_;
    };

    sys::Ref<State> state_;
};

} // namespace Kavo::AsyncObservables
