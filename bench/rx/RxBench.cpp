// Emission cost of subjects and properties, with heap allocations counted per operation.
#include "rx/Rx.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
std::uint64_t allocations = 0;
}

// The counting operators below pair malloc with free; GCC cannot see that through new/delete.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) {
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

// Reports the allocations made while the benchmark loop ran, per iteration.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state) : state_(state), start_(allocations) {}
    ~AllocationCounter() {
        state_.counters["allocs_per_op"] =
            benchmark::Counter(static_cast<double>(allocations - start_), benchmark::Counter::kAvgIterations);
    }

private:
    benchmark::State& state_;
    std::uint64_t start_;
};

void BM_SubjectFanOut(benchmark::State& state) {
    auto subject = sys::MakeRef<rx::Subject<int>>();
    std::int64_t sink = 0;
    std::vector<sys::Ref<rx::IDisposable>> handles;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        handles.push_back(subject->Subscribe([&sink](int v) { sink += v; }));
    }
    int v = 0;
    {
        AllocationCounter count(state);
        for (auto _ : state) {
            subject->OnNext(++v);
        }
    }
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SubjectFanOut)->Arg(1)->Arg(10)->Arg(100);

void BM_PropertyWriteDistinct(benchmark::State& state) {
    auto property = sys::MakeRef<rx::ReactiveProperty<int>>(0);
    std::int64_t sink = 0;
    auto handle = property->Subscribe([&sink](int v) { sink += v; });
    int v = 0;
    {
        AllocationCounter count(state);
        for (auto _ : state) {
            property->SetValue(++v);
        }
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_PropertyWriteDistinct);

void BM_PropertyWriteEqual(benchmark::State& state) {
    auto property = sys::MakeRef<rx::ReactiveProperty<int>>(1);
    std::int64_t sink = 0;
    auto handle = property->Subscribe([&sink](int v) { sink += v; });
    {
        AllocationCounter count(state);
        for (auto _ : state) {
            property->SetValue(1);
        }
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_PropertyWriteEqual);

void BM_SelectWhereChain(benchmark::State& state) {
    auto subject = sys::MakeRef<rx::Subject<int>>();
    std::int64_t sink = 0;
    auto handle = rx::Where(rx::Select(subject, [](int v) { return v * 2; }), [](int v) {
                      return v % 4 == 0;
                  })->Subscribe([&sink](int v) { sink += v; });
    int v = 0;
    {
        AllocationCounter count(state);
        for (auto _ : state) {
            subject->OnNext(++v);
        }
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_SelectWhereChain);

// One subscription taken and disposed beside a standing one: the cost of churn.
void BM_SubscribeDispose(benchmark::State& state) {
    auto subject = sys::MakeRef<rx::Subject<int>>();
    auto keep = subject->Subscribe([](int) {});
    {
        AllocationCounter count(state);
        for (auto _ : state) {
            subject->Subscribe([](int) {})->Dispose();
        }
    }
}
BENCHMARK(BM_SubscribeDispose);

} // namespace
