// Resuming many tasks in one frame, with the heap allocations each operation costs.
#include "AllocationCounter.h"
#include "tasks/Tasks.h"

#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

constexpr int TaskCount = 1000;

tasks::Task<> YieldForever(const bool* stop) {
    while (!*stop) {
        co_await tasks::Yield();
    }
}

tasks::Task<> YieldOnce() {
    co_await tasks::Yield();
}

tasks::Task<int> AwaitSource(tasks::Task<int> source) {
    co_return co_await source + 1;
}

// A thousand long-running tasks, each resumed once per frame: the steady cost of a resume.
void BM_ResumeThousandRunningTasks(benchmark::State& state) {
    tasks::PlayerLoop loop;
    bool stop = false;
    for (int i = 0; i < TaskCount; ++i) {
        YieldForever(&stop).Forget();
    }
    loop.RunFrame(0.016);
    std::uint64_t start = benchsupport::allocations.load();
    for (auto _ : state) {
        loop.RunFrame(0.016);
    }
    benchsupport::ReportAllocations(state, start, TaskCount, "allocs/resume");
    state.SetItemsProcessed(state.iterations() * TaskCount);
    stop = true;
    loop.RunFrame(0.016);
}
BENCHMARK(BM_ResumeThousandRunningTasks);

// A thousand tasks started, each yielding once and finishing in the next frame.
void BM_StartAndFinishThousandTasks(benchmark::State& state) {
    tasks::PlayerLoop loop;
    std::uint64_t start = benchsupport::allocations.load();
    for (auto _ : state) {
        for (int i = 0; i < TaskCount; ++i) {
            YieldOnce().Forget();
        }
        loop.RunFrame(0.016);
    }
    benchsupport::ReportAllocations(state, start, TaskCount, "allocs/task");
    state.SetItemsProcessed(state.iterations() * TaskCount);
}
BENCHMARK(BM_StartAndFinishThousandTasks);

// A thousand awaiters of one completion source, resumed inline when it completes.
void BM_CompleteSourceWithThousandAwaiters(benchmark::State& state) {
    tasks::PlayerLoop loop;
    std::uint64_t start = benchsupport::allocations.load();
    for (auto _ : state) {
        tasks::TaskCompletionSource<int> source;
        for (int i = 0; i < TaskCount; ++i) {
            AwaitSource(source.Task()).Forget();
        }
        source.SetResult(1);
    }
    benchsupport::ReportAllocations(state, start, TaskCount, "allocs/awaiter");
    state.SetItemsProcessed(state.iterations() * TaskCount);
}
BENCHMARK(BM_CompleteSourceWithThousandAwaiters);

} // namespace
