// Draws from a weighted pool of own entries and attached lists, with the heap allocations a draw
// costs (none: the two walks only read the lists).
#include "AllocationCounter.h"
#include "WeightedPools/WeightedItemPool.h"

#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

using namespace Kavo::WeightedPools;

void BM_Draw(benchmark::State& state) {
    const auto entries = static_cast<int>(state.range(0));
    WeightedItemPool<int> pool(sys::MakeRef<sys::Random>(1));
    auto attached = sys::MakeRef<std::vector<WeightedItem<int>>>();
    for (int i = 0; i < entries; ++i) {
        if (i % 2 == 0) {
            pool.Add(WeightedItem<int>(i, 1.0f + static_cast<float>(i % 7)));
        } else {
            attached->push_back(WeightedItem<int>(i, 0.5f));
        }
    }
    pool.Add(WeightedItemList<int>(attached));
    std::int64_t sum = 0;
    std::uint64_t start = benchsupport::allocations.load();
    for (auto _ : state) {
        sum += pool.Draw();
    }
    benchsupport::ReportAllocations(state, start, 1.0, "allocs/draw");
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_Draw)->Arg(8)->Arg(64)->Arg(512);

} // namespace
