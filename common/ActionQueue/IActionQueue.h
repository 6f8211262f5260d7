// A queue that serialises work on the frame loop: jobs enqueued during a frame are sorted by
// priority at that frame's post-late-update point and run after everything enqueued earlier.
#pragma once

#include "rx/Core.h"
#include "system/Assert.h"
#include "system/Exceptions.h"
#include "system/Log.h"
#include "tasks/Task.h"
#include "tasks/TaskCompletionSource.h"

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Kavo::ActionQueues {

namespace detail {
template <class R> struct IsTask : std::false_type {};
template <class T> struct IsTask<tasks::Task<T>> : std::true_type { using Result = T; };

// A queue's spare job records: one stack per kind of record, and so per kind of job and result
// type. A kind's stack is made on its first use and keeps its address from then on.
class JobRecordPools {
public:
    template <class Record> std::vector<sys::Ref<Record>>& StackOf() {
        const std::size_t kind = KindOf<Record>();
        if (kind >= stacks_.size()) {
            stacks_.resize(kind + 1);
        }
        auto& slot = stacks_[kind];
        if (!slot) {
            slot = std::make_unique<Stack<Record>>();
        }
        return static_cast<Stack<Record>&>(*slot).records;
    }

private:
    struct StackBase {
        virtual ~StackBase() = default;
    };
    template <class Record> struct Stack final : StackBase { std::vector<sys::Ref<Record>> records; };

    static std::size_t NextKind() {
        static std::atomic<std::size_t> next{0};
        return next.fetch_add(1, std::memory_order_relaxed);
    }
    template <class Record> static std::size_t KindOf() {
        static const std::size_t kind = NextKind();
        return kind;
    }

    std::vector<std::unique_ptr<StackBase>> stacks_;
};
} // namespace detail

// The job records a queue holds, under the names game code knows them by (nested in IActionQueue
// below). As with Task<>, the forms without a result are the <void> ones: IEnqeuedAction<> and
// EnqeuedAction<> are the plain interface and base, EnqeuedTask<> runs an asynchronous function
// without a result, and EnquedSyncAction (spelled so) a plain action.
template <class T = void> class IEnqeuedAction;

// A job as the queue holds it: Run starts it and completes when the job and its awaitable are done.
template <> class IEnqeuedAction<void> : public virtual sys::Object {
public:
    virtual tasks::Task<> Run() = 0;
};

template <class T> class IEnqeuedAction : public virtual IEnqeuedAction<void> {
public:
    virtual tasks::TaskCompletionSource<T> CompletionSource() const = 0;
};

// A record's completion source, which completes the awaitable that Enqueue returned. Reading it
// while the record lies in its pool (holding no job) throws InvalidOperationException.
template <class T> class CompletionSourceHolder {
public:
    tasks::TaskCompletionSource<T> CompletionSource() const {
        if (!completionSource_) {
            throw sys::InvalidOperationException("The job record holds no job.");
        }
        return *completionSource_;
    }
    void SetCompletionSource(tasks::TaskCompletionSource<T> value) {
        completionSource_.emplace(std::move(value));
    }

protected:
    void ResetCompletionSource() { completionSource_.reset(); }

private:
    std::optional<tasks::TaskCompletionSource<T>> completionSource_;
};

template <class T = void> class EnqeuedAction;

template <> class EnqeuedAction<void> : public IEnqeuedAction<void>, public CompletionSourceHolder<void> {};

template <class T> class EnqeuedAction : public IEnqeuedAction<T>, public CompletionSourceHolder<T> {
public:
    tasks::TaskCompletionSource<T> CompletionSource() const override {
        return CompletionSourceHolder<T>::CompletionSource();
    }
};

namespace detail {

// Called in a catch block: a cancelled job ends its awaitable cancelled, a failed one is logged
// and ends it with the error.
template <class T> void FailJob(tasks::TaskCompletionSource<T>& source) {
    try {
        throw;
    } catch (const sys::OperationCanceledException&) {
        source.TrySetCanceled();
    } catch (...) {
        sys::Log::CurrentException();
        source.TrySetException(std::current_exception());
    }
}

// What a job record of any kind holds for one job. A record is spawned from its pool for a job
// and given back, holding nothing of that job any more, once the job has completed and its
// awaitable has been completed; from then on it may serve the next job at any moment, so nothing
// of a run touches it after giving it back. The awaitable is the completion source's task, made
// fresh for each job, and so never reaches the record.
template <class Self, class T, class Function>
class PooledRecord : public EnqeuedAction<T>, public std::enable_shared_from_this<Self> {
public:
    using ReturnToPool = std::function<void(sys::Ref<Self>)>;
    using ResultType = T;

    void OnSpawned(Function function, ReturnToPool returnToPool) {
        function_ = std::move(function);
        returnToPool_ = std::move(returnToPool);
        this->SetCompletionSource(tasks::TaskCompletionSource<T>());
    }

protected:
    static void GiveBack(sys::Ref<Self> self) {
        // Given back twice, the record would serve two jobs at once.
        SYS_ASSERT(self->returnToPool_);
        self->function_ = nullptr;
        self->ResetCompletionSource();
        auto returnToPool = std::exchange(self->returnToPool_, nullptr);
        returnToPool(std::move(self));
    }

    Function function_;
    ReturnToPool returnToPool_;
};

// A record that calls a plain function: its awaitable is complete when Run returns.
template <class Self, class T> class SyncRecord : public PooledRecord<Self, T, std::function<T()>> {
public:
    tasks::Task<> Run() override {
        auto self = this->shared_from_this();
        auto function = std::exchange(this->function_, nullptr);
        auto source = this->CompletionSource();
        try {
            if constexpr (std::is_void_v<T>) {
                function();
                source.TrySetResult();
            } else {
                source.TrySetResult(function());
            }
        } catch (...) {
            FailJob(source);
        }
        SyncRecord::GiveBack(std::move(self));
        return {}; // a default task is a completed one
    }
};

} // namespace detail

// Runs an asynchronous function and completes its awaitable with the function's task.
template <class T = void>
class EnqeuedTask final : public detail::PooledRecord<EnqeuedTask<T>, T, std::function<tasks::Task<T>()>> {
public:
    tasks::Task<> Run() override { return RunJob(this->shared_from_this()); }

private:
    // The job's function and completion source live in the run; the record is only given back.
    static tasks::Task<> RunJob(sys::Ref<EnqeuedTask> self) {
        auto task = std::exchange(self->function_, nullptr);
        auto source = self->CompletionSource();
        try {
            if constexpr (std::is_void_v<T>) {
                co_await task();
                source.TrySetResult();
            } else {
                source.TrySetResult(co_await task());
            }
        } catch (...) {
            detail::FailJob(source);
        }
        EnqeuedTask::GiveBack(std::move(self));
    }
};

// Runs a plain action.
class EnquedSyncAction final : public detail::SyncRecord<EnquedSyncAction, void> {};

// Runs a function with a result.
template <class T> class EnqeuedSyncAction final : public detail::SyncRecord<EnqeuedSyncAction<T>, T> {};

class IActionQueue : public virtual sys::Object {
public:
    template <class T = void> using IEnqeuedAction = ActionQueues::IEnqeuedAction<T>;
    template <class T = void> using EnqeuedAction = ActionQueues::EnqeuedAction<T>;
    template <class T = void> using EnqeuedTask = ActionQueues::EnqeuedTask<T>;
    using EnquedSyncAction = ActionQueues::EnquedSyncAction;
    template <class T> using EnqeuedSyncAction = ActionQueues::EnqeuedSyncAction<T>;

    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsRunning() = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsEmpty() = 0;

    // Enqueues an asynchronous function with a result, a function with a result, an asynchronous
    // function without one, or a plain action; the returned task completes with the job's result
    // once it has run. A job that fails is logged and its task fails with the error; the queue goes
    // on with the next job.
    template <class T> tasks::Task<T> Enqueue(std::function<tasks::Task<T>()> task, int32_t priority) {
        return Spawn<EnqeuedTask<T>>(std::move(task), priority);
    }
    template <class T> tasks::Task<T> Enqueue(std::function<T()> task, int32_t priority) {
        return Spawn<EnqeuedSyncAction<T>>(std::move(task), priority);
    }
    tasks::Task<> Enqueue(std::function<tasks::Task<>()> task, int32_t priority) {
        return Spawn<EnqeuedTask<>>(std::move(task), priority);
    }
    tasks::Task<> Enqueue(std::function<void()> task, int32_t priority) {
        return Spawn<EnquedSyncAction>(std::move(task), priority);
    }
    // Any other callable (a lambda) takes the form its result calls for.
    template <class F>
    requires std::invocable<F&>
    auto Enqueue(F task, int32_t priority) {
        using R = std::invoke_result_t<F&>;
        if constexpr (detail::IsTask<R>::value) {
            using T = typename detail::IsTask<R>::Result;
            return Enqueue(std::function<tasks::Task<T>()>(std::move(task)), priority);
        } else if constexpr (std::is_void_v<R>) {
            return Enqueue(std::function<void()>(std::move(task)), priority);
        } else {
            return Enqueue<R>(std::function<R()>(std::move(task)), priority);
        }
    }

protected:
    // Hands a prepared job to this frame's batch under the priority.
    virtual void EnqueueAction(sys::Ref<IEnqeuedAction<>> action, float priority) = 0;

    // The queue's spare job records. They must outlive every job of the queue that runs: a job
    // gives its record back at the end of its run.
    virtual detail::JobRecordPools& JobRecords() = 0;

private:
    // Takes a record from the pool of its kind (a new one when the pool is empty), prepares it for
    // the job and hands it to the frame's batch.
    template <class Record, class Function>
    tasks::Task<typename Record::ResultType> Spawn(Function function, int32_t priority) {
        auto& pool = JobRecords().template StackOf<Record>();
        sys::Ref<Record> record;
        if (pool.empty()) {
            record = sys::MakeRef<Record>();
        } else {
            record = std::move(pool.back());
            pool.pop_back();
        }
        record->OnSpawned(std::move(function),
                          [stack = &pool](sys::Ref<Record> spare) { stack->push_back(std::move(spare)); });
        auto completion = record->CompletionSource().Task();
        EnqueueAction(std::move(record), static_cast<float>(priority));
        return completion;
    }
};

} // namespace Kavo::ActionQueues
