// A queue that serialises work on the frame loop: jobs enqueued during a frame are sorted by
// priority at that frame's post-late-update point and run after everything enqueued earlier.
#pragma once

#include "rx/Core.h"
#include "system/Log.h"
#include "tasks/Task.h"
#include "tasks/TaskCompletionSource.h"

#include <atomic>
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

class IActionQueue : public virtual sys::Object {
public:
    // A job as the queue holds it: Run starts it and completes when the job and its awaitable are done.
    class IEnqeuedAction : public virtual sys::Object {
    public:
        virtual tasks::Task<> Run() = 0;
    };

    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsRunning() = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsEmpty() = 0;

    // Enqueues a plain action, a function with a result, or an asynchronous function (returning a
    // Task<> or Task<T>); the returned task completes with the job's result once it has run. A job
    // that fails is logged and its task fails with the error; the queue goes on with the next job.
    template <class F> auto Enqueue(F task, int32_t priority) {
        using R = std::invoke_result_t<F&>;
        if constexpr (detail::IsTask<R>::value) {
            using T = typename detail::IsTask<R>::Result;
            return Spawn<EnqeuedTask<T>>(std::function<R()>(std::move(task)), priority);
        } else {
            return Spawn<EnqeuedSyncAction<R>>(std::function<R()>(std::move(task)), priority);
        }
    }

protected:
    // Hands a prepared job to this frame's batch under the priority.
    virtual void EnqueueAction(sys::Ref<IEnqeuedAction> action, float priority) = 0;

    // The queue's spare job records. They must outlive every job of the queue that runs: a job
    // gives its record back at the end of its run.
    virtual detail::JobRecordPools& JobRecords() = 0;

private:
    // What a job record of either kind holds for one job. A record is spawned from its pool for a
    // job and given back, holding nothing of that job any more, once the job has completed and its
    // awaitable has been completed; from then on it may serve the next job at any moment, so
    // nothing of a run touches it after giving it back. The awaitable is the completion source's
    // task, made fresh for each job, and so never reaches the record.
    template <class Self, class T, class Function>
    class PooledRecord : public IEnqeuedAction, public std::enable_shared_from_this<Self> {
    public:
        using ReturnToPool = std::function<void(sys::Ref<Self>)>;

        void OnSpawned(Function function, ReturnToPool returnToPool) {
            function_ = std::move(function);
            returnToPool_ = std::move(returnToPool);
            completionSource_.emplace();
        }
        tasks::Task<T> Completion() const { return completionSource_->Task(); }

    protected:
        static void GiveBack(sys::Ref<Self> self) {
            self->function_ = nullptr;
            self->completionSource_.reset();
            auto returnToPool = std::exchange(self->returnToPool_, nullptr);
            returnToPool(std::move(self));
        }

        Function function_;
        std::optional<tasks::TaskCompletionSource<T>> completionSource_;
        ReturnToPool returnToPool_;
    };

    template <class T>
    class EnqeuedTask final : public PooledRecord<EnqeuedTask<T>, T, std::function<tasks::Task<T>()>> {
    public:
        tasks::Task<> Run() override { return RunJob(this->shared_from_this()); }

    private:
        // The job's function and completion source live in the run; the record is only given back.
        static tasks::Task<> RunJob(sys::Ref<EnqeuedTask> self) {
            auto task = std::exchange(self->function_, nullptr);
            auto source = *self->completionSource_;
            try {
                if constexpr (std::is_void_v<T>) {
                    co_await task();
                    source.TrySetResult();
                } else {
                    source.TrySetResult(co_await task());
                }
            } catch (const sys::OperationCanceledException&) {
                source.TrySetCanceled();
            } catch (...) {
                sys::Log::CurrentException();
                source.TrySetException(std::current_exception());
            }
            EnqeuedTask::GiveBack(std::move(self));
        }
    };

    template <class T>
    class EnqeuedSyncAction final : public PooledRecord<EnqeuedSyncAction<T>, T, std::function<T()>> {
    public:
        tasks::Task<> Run() override {
            auto self = this->shared_from_this();
            auto function = std::exchange(this->function_, nullptr);
            auto source = *this->completionSource_;
            try {
                if constexpr (std::is_void_v<T>) {
                    function();
                    source.TrySetResult();
                } else {
                    source.TrySetResult(function());
                }
            } catch (const sys::OperationCanceledException&) {
                source.TrySetCanceled();
            } catch (...) {
                sys::Log::CurrentException();
                source.TrySetException(std::current_exception());
            }
            EnqeuedSyncAction::GiveBack(std::move(self));
            return {}; // a default task is a completed one
        }
    };

    // Takes a record from the pool of its kind (a new one when the pool is empty), prepares it for
    // the job and hands it to the frame's batch.
    template <class Record, class Function> auto Spawn(Function function, int32_t priority) {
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
        auto completion = record->Completion();
        EnqueueAction(std::move(record), static_cast<float>(priority));
        return completion;
    }
};

} // namespace Kavo::ActionQueues
