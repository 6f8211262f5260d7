// Emission cost of subjects and properties, with heap allocations counted per operation.
#include "AllocationCounter.h"
#include "rx/Rx.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace {

// Each OnNext runs every subscribed handler, so an iteration's work grows with the argument: 1, 10
// or 100 calls.
void BM_SubjectFanOut(benchmark::State& state) {
    auto subject = sys::MakeRef<rx::Subject<int>>();
    // 64 bits wide because the sum of 1, 2, 3 and so on leaves the range of a 32-bit int at the
    // 65536th emission, even with one subscriber.
    std::int64_t sink = 0;
    std::vector<sys::Ref<rx::IDisposable>> handles;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        handles.push_back(subject->Subscribe([&sink](int v) { sink += v; }));
    }
    int v = 0;
    // Read after the subscriptions are made, so their allocations stay out of the count.
    std::uint64_t start = benchsupport::allocations.load();
    for (auto _ : state) {
        subject->OnNext(++v);
    }
    benchsupport::ReportAllocations(state, start);
    // Makes the sum count as used, so the compiler can't drop the handlers' additions.
    benchmark::DoNotOptimize(sink);
    // Counts deliveries rather than emissions: with 100 subscribers, 1000 iterations give 100000
    // items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SubjectFanOut)->Arg(1)->Arg(10)->Arg(100);

void BM_PropertyWriteDistinct(benchmark::State& state) {
    auto property = sys::MakeRef<rx::ReactiveProperty<int>>(0);
    std::int64_t sink = 0;
    auto handle = property->Subscribe([&sink](int v) { sink += v; });
    int v = 0;
    std::uint64_t start = benchsupport::allocations.load();
    for (auto _ : state) {
        // The property starts at 0 and the first write is 1, so each write differs from the value
        // before it.
        property->SetValue(++v);
    }
    benchsupport::ReportAllocations(state, start);
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_PropertyWriteDistinct);

void BM_PropertyWriteEqual(benchmark::State& state) {
    auto property = sys::MakeRef<rx::ReactiveProperty<int>>(1);
    std::int64_t sink = 0;
    auto handle = property->Subscribe([&sink](int v) { sink += v; });
    std::uint64_t start = benchsupport::allocations.load();
    for (auto _ : state) {
        // Equals the initial value, so each timed write leaves the property as it was.
        property->SetValue(1);
    }
    benchsupport::ReportAllocations(state, start);
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_PropertyWriteEqual);

void BM_SelectWhereChain(benchmark::State& state) {
    auto subject = sys::MakeRef<rx::Subject<int>>();
    std::int64_t sink = 0;
    // Half of the emissions reach the sink: 1 becomes 2 and is filtered out, 2 becomes 4 and
    // passes.
    auto handle = rx::Where(rx::Select(subject, [](int v) { return v * 2; }), [](int v) {
                      return v % 4 == 0;
                  })->Subscribe([&sink](int v) { sink += v; });
    int v = 0;
    std::uint64_t start = benchsupport::allocations.load();
    for (auto _ : state) {
        subject->OnNext(++v);
    }
    benchsupport::ReportAllocations(state, start);
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_SelectWhereChain);

// One subscription taken and disposed beside a standing one: the cost of churn.
void BM_SubscribeDispose(benchmark::State& state) {
    auto subject = sys::MakeRef<rx::Subject<int>>();
    auto keep = subject->Subscribe([](int) {});
    std::uint64_t start = benchsupport::allocations.load();
    for (auto _ : state) {
        // Disposed within the same iteration, so subscriptions don't pile up and each pass starts
        // with just the standing one.
        subject->Subscribe([](int) {})->Dispose();
    }
    benchsupport::ReportAllocations(state, start);
}
BENCHMARK(BM_SubscribeDispose);

} // namespace
