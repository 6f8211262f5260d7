// A queue that serialises work on the frame loop: jobs enqueued during a frame are sorted by
// priority at that frame's post-late-update point and run after everything enqueued earlier.
#pragma once

#include "rx/Core.h"
#include "system/Log.h"
#include "tasks/Task.h"
#include "tasks/TaskCompletionSource.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace Kavo::ActionQueues {

namespace detail {
template <class R> struct IsTask : std::false_type {};
template <class T> struct IsTask<tasks::Task<T>> : std::true_type { using Result = T; };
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
            return EnqueueAsync<typename detail::IsTask<R>::Result>(std::function<R()>(std::move(task)),
                                                                    priority);
        } else {
            return EnqueueSync<R>(std::function<R()>(std::move(task)), priority);
        }
    }

protected:
    // Hands a prepared job to this frame's batch under the priority.
    virtual void EnqueueAction(sys::Ref<IEnqeuedAction> action, float priority) = 0;

private:
    template <class T> class EnqeuedTask final : public IEnqeuedAction {
    public:
        explicit EnqeuedTask(std::function<tasks::Task<T>()> task) : task_(std::move(task)) {}
        tasks::Task<> Run() override { return RunJob(task_, completionSource_); }
        tasks::Task<T> Completion() const { return completionSource_.Task(); }

    private:
        static tasks::Task<> RunJob(std::function<tasks::Task<T>()> task,
                                    tasks::TaskCompletionSource<T> source) {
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
        }

        std::function<tasks::Task<T>()> task_;
        tasks::TaskCompletionSource<T> completionSource_;
    };

    template <class T> class EnqeuedSyncAction final : public IEnqeuedAction {
    public:
        explicit EnqeuedSyncAction(std::function<T()> task) : task_(std::move(task)) {}
        tasks::Task<> Run() override {
            try {
                if constexpr (std::is_void_v<T>) {
                    task_();
                    completionSource_.TrySetResult();
                } else {
                    completionSource_.TrySetResult(task_());
                }
            } catch (const sys::OperationCanceledException&) {
                completionSource_.TrySetCanceled();
            } catch (...) {
                sys::Log::CurrentException();
                completionSource_.TrySetException(std::current_exception());
            }
            return tasks::Task<>::CompletedTask();
        }
        tasks::Task<T> Completion() const { return completionSource_.Task(); }

    private:
        std::function<T()> task_;
        tasks::TaskCompletionSource<T> completionSource_;
    };

    template <class T> tasks::Task<T> EnqueueAsync(std::function<tasks::Task<T>()> task, int32_t priority) {
        auto action = sys::MakeRef<EnqeuedTask<T>>(std::move(task));
        auto completion = action->Completion();
        EnqueueAction(std::move(action), static_cast<float>(priority));
        return completion;
    }

    template <class T> tasks::Task<T> EnqueueSync(std::function<T()> task, int32_t priority) {
        auto action = sys::MakeRef<EnqeuedSyncAction<T>>(std::move(task));
        auto completion = action->Completion();
        EnqueueAction(std::move(action), static_cast<float>(priority));
        return completion;
    }
};

} // namespace Kavo::ActionQueues
