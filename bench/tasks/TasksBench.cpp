// Resuming many tasks in one frame, with the heap allocations each operation costs.
#include "tasks/Tasks.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>

// GCC sees malloc behind our operator new and free behind delete as a mismatch; they are a pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

std::atomic<std::size_t> allocations{0};

} // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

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
    std::size_t before = allocations.load();
    for (auto _ : state) {
        loop.RunFrame(0.016);
    }
    state.counters["allocs/resume"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) /
                           (static_cast<double>(state.iterations()) * TaskCount));
    state.SetItemsProcessed(state.iterations() * TaskCount);
    stop = true;
    loop.RunFrame(0.016);
}
BENCHMARK(BM_ResumeThousandRunningTasks);

// A thousand tasks started, each yielding once and finishing in the next frame.
void BM_StartAndFinishThousandTasks(benchmark::State& state) {
    tasks::PlayerLoop loop;
    std::size_t before = allocations.load();
    for (auto _ : state) {
        for (int i = 0; i < TaskCount; ++i) {
            YieldOnce().Forget();
        }
        loop.RunFrame(0.016);
    }
    state.counters["allocs/task"] = benchmark::Counter(static_cast<double>(allocations.load() - before) /
                                                       (static_cast<double>(state.iterations()) * TaskCount));
    state.SetItemsProcessed(state.iterations() * TaskCount);
}
BENCHMARK(BM_StartAndFinishThousandTasks);

// A thousand awaiters of one completion source, resumed inline when it completes.
void BM_CompleteSourceWithThousandAwaiters(benchmark::State& state) {
    tasks::PlayerLoop loop;
    std::size_t before = allocations.load();
    for (auto _ : state) {
        tasks::TaskCompletionSource<int> source;
        for (int i = 0; i < TaskCount; ++i) {
            AwaitSource(source.Task()).Forget();
        }
        source.SetResult(1);
    }
    state.counters["allocs/awaiter"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) /
                           (static_cast<double>(state.iterations()) * TaskCount));
    state.SetItemsProcessed(state.iterations() * TaskCount);
}
BENCHMARK(BM_CompleteSourceWithThousandAwaiters);

} // namespace
