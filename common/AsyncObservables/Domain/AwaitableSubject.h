// A subject whose sender awaits its subscribers' blocking work.
//
// OnNext(value): subscribers get the value at once and may Block during that call (or during the
// blocking work itself); the blocking work runs order by order, ascending, the functions of one
// order side by side; then IsExecuting turns false, after-subscribers get the value and the task
// completes (before OnNext returns when nobody blocked). Every function accepted during a delivery
// runs before it completes, never in a later one.
//
// Buffer(value, timing): a batch of values delivered like OnNext but finished together by
// FlushBuffer (by hand, or at the next run of `timing` after the batch's first value), which runs
// the blocking work of the whole batch and then gives after-subscribers every value in order.
//
// A subscriber, after-subscriber or blocking function that fails makes the delivery's task fail
// with its error and leaves the subject idle: what was accepted and not yet started is dropped,
// work still running is no longer awaited, and a failing flush empties its batch. A subscriber that
// throws inside Buffer is logged; its value stays in the batch.
#pragma once

#include "AsyncObservables/Domain/IAsyncObservable.h"
#include "AsyncObservables/Domain/detail/BlockingWork.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "system/Exceptions.h"
#include "system/Log.h"
#include "tasks/Awaitables.h"

#include <optional>
#include <utility>
#include <vector>

namespace Kavo::AsyncObservables {

template <class T> class AwaitableSubject final : public IAsyncObservable<T> {
public:
    AwaitableSubject() : state_(sys::MakeRef<State>()) {}
    AwaitableSubject(const AwaitableSubject&) = delete;
    AwaitableSubject& operator=(const AwaitableSubject&) = delete;

    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsExecuting() const override { return state_->isExecuting; }

    void Block(BlockingTask blockingTask, std::int32_t order) override {
        if (!state_->isExecuting->Value()) {
            throw sys::InvalidOperationException("Cannot block while not executing");
        }
        if (!blockingTask) {
            throw sys::ArgumentNullException("Value cannot be null. (Parameter 'blockingTask')");
        }
        state_->work->Add(std::move(blockingTask), order);
    }

    sys::Ref<rx::IDisposable> SubscribeAfter(std::function<void(const T&)> onNext) override {
        return state_->onAfter.Subscribe(std::move(onNext));
    }

    sys::Ref<rx::IDisposable> SubscribeObserver(sys::Ref<rx::IObserver<T>> observer) override {
        return state_->subject.SubscribeObserver(std::move(observer));
    }

    // Fails (without disturbing the delivery under way) while executing.
    tasks::Task<> OnNext(T value) { return Deliver(state_, std::move(value)); }

    // Refused while an OnNext delivery is under way (logged: the caller gets nothing back).
    void Buffer(T value, std::optional<tasks::PlayerLoopTiming> autoFlushTiming = std::nullopt) {
        State& state = *state_;
        if (state.buffer.empty() && state.isExecuting->Value()) {
            sys::Log::Exception(sys::InvalidOperationException("Cannot buffer while executing"));
            return;
        }
        // Taken before the subscribers run: one of them may buffer again, and the batch still needs
        // its one flush.
        bool opensBatch = state.buffer.empty();
        state.isExecuting->SetValue(true);
        state.buffer.push_back(value);
        try {
            state.subject.OnNext(value);
        } catch (...) {
            sys::Log::CurrentException();
        }
        if (opensBatch && autoFlushTiming) {
            FlushAt(state_, *autoFlushTiming).Forget();
        }
    }

    // Fails when nothing is buffered. One flush at a time.
    tasks::Task<> FlushBuffer() { return Flush(state_); }

private:
    struct State {
        sys::Ref<rx::ReactiveProperty<bool>> isExecuting = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
        sys::Ref<detail::BlockingWork> work = sys::MakeRef<detail::BlockingWork>();
        rx::Subject<T> subject;
        rx::Subject<T> onAfter;
        std::vector<T> buffer;

        void Abandon() {
            work->Clear();
            buffer.clear();
            isExecuting->SetValue(false);
        }
    };

    // The coroutines hold the state, so a delivery finishes even when the subject is dropped.
    static tasks::Task<> Deliver(sys::Ref<State> state, T value) {
        if (state->isExecuting->Value()) {
            throw sys::InvalidOperationException("Cannot execute Invoke while it is already executing");
        }
        try {
            state->isExecuting->SetValue(true);
            state->subject.OnNext(value);
            co_await detail::BlockingWork::RunAll(state->work);
        } catch (...) {
            state->Abandon();
            throw;
        }
        state->isExecuting->SetValue(false);
        state->onAfter.OnNext(value);
    }

    static tasks::Task<> Flush(sys::Ref<State> state) {
        if (state->buffer.empty()) {
            throw sys::InvalidOperationException("Cannot flush buffer while it is empty");
        }
        try {
            co_await detail::BlockingWork::RunAll(state->work);
        } catch (...) {
            state->Abandon();
            throw;
        }
        state->isExecuting->SetValue(false);
        // Emptied first: an after-subscriber that buffers opens the next batch, and one that throws
        // leaves no values behind.
        std::vector<T> batch;
        batch.swap(state->buffer);
        for (const auto& value : batch) {
            state->onAfter.OnNext(value);
        }
    }

    static tasks::Task<> FlushAt(sys::Ref<State> state, tasks::PlayerLoopTiming timing) {
        co_await tasks::Yield(timing);
        co_await Flush(std::move(state));
    }

    sys::Ref<State> state_;
};

} // namespace Kavo::AsyncObservables
