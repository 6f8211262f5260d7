// Steady use of the action queues: a batch of jobs enqueued every frame and run at its end, with
// the heap allocations each job costs (the frame's own share spread over its jobs).
#include "ActionQueue/ParallelActionQueue.h"
#include "ActionQueue/SequentialActionQueue.h"
#include "AllocationCounter.h"
#include "tasks/PlayerLoop.h"

#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

using Kavo::ActionQueues::IActionQueue;
using Kavo::ActionQueues::ParallelActionQueue;
using Kavo::ActionQueues::SequentialActionQueue;

constexpr int JobsPerFrame = 100;

// Enqueues `JobsPerFrame` jobs from `makeJob` at ten priorities and runs one frame, per iteration.
template <class Queue, class MakeJob> void RunBatches(benchmark::State& state, MakeJob makeJob) {
    tasks::PlayerLoop loop;
    tasks::PlayerLoop::SetCurrent(&loop);
    Queue queue;
    std::int64_t sink = 0;
    auto frame = [&] {
        for (int i = 0; i < JobsPerFrame; ++i) {
            queue.Enqueue(makeJob(&sink), i % 10);
        }
        loop.RunFrame(1.0 / 60);
    };
    frame(); // warms the queue up: its containers and spare records
    std::uint64_t start = benchsupport::allocations.load();
    for (auto _ : state) {
        frame();
    }
    benchsupport::ReportAllocations(state, start, JobsPerFrame, "allocs/job");
    state.SetItemsProcessed(state.iterations() * JobsPerFrame);
    benchmark::DoNotOptimize(sink);
    tasks::PlayerLoop::SetCurrent(nullptr);
}

auto PlainAction(std::int64_t* sink) {
    return [sink] { ++*sink; };
}
auto FunctionWithResult(std::int64_t* sink) {
    return [sink] { return ++*sink; };
}
// An asynchronous job that is done at once: a default task is a completed one.
auto AsyncAction(std::int64_t* sink) {
    return [sink] {
        ++*sink;
        return tasks::Task<>();
    };
}
auto AsyncWithResult(std::int64_t* sink) {
    return [sink] { return tasks::Task<std::int64_t>::FromResult(++*sink); };
}

void BM_SequentialPlainAction(benchmark::State& state) {
    RunBatches<SequentialActionQueue>(state, PlainAction);
}
BENCHMARK(BM_SequentialPlainAction);

void BM_SequentialFunctionWithResult(benchmark::State& state) {
    RunBatches<SequentialActionQueue>(state, FunctionWithResult);
}
BENCHMARK(BM_SequentialFunctionWithResult);

void BM_SequentialAsyncAction(benchmark::State& state) {
    RunBatches<SequentialActionQueue>(state, AsyncAction);
}
BENCHMARK(BM_SequentialAsyncAction);

// The job's own Task<T>::FromResult costs one allocation of its own.
void BM_SequentialAsyncWithResult(benchmark::State& state) {
    RunBatches<SequentialActionQueue>(state, AsyncWithResult);
}
BENCHMARK(BM_SequentialAsyncWithResult);

void BM_ParallelPlainAction(benchmark::State& state) {
    RunBatches<ParallelActionQueue>(state, PlainAction);
}
BENCHMARK(BM_ParallelPlainAction);

void BM_ParallelAsyncAction(benchmark::State& state) {
    RunBatches<ParallelActionQueue>(state, AsyncAction);
}
BENCHMARK(BM_ParallelAsyncAction);

} // namespace
