// Collider locator queries over a field of spheres, walked to their values, with the heap
// allocations a query costs (none: results are views over the locator's two buffers).
#include "AllocationCounter.h"
#include "ColliderLocators/Runtime/ColliderLocator.h"

#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

using namespace Kavo::ColliderLocators;
using engine::Vector3;
using engine::physics3d::PhysicsScene;

class AllLayersLocator final : public ColliderLocator<int> {
public:
    using ColliderLocator<int>::ColliderLocator;
    std::uint32_t LayerMask() const override { return engine::physics3d::AllLayers; }
};

// A 10 x 10 grid of spheres, one unit apart, each registered with its number.
struct Field {
    PhysicsScene physics;
    AllLayersLocator locator{physics, 32};
    Field() {
        for (int i = 0; i < 100; ++i) {
            locator.Register(
                physics.AddSphere({static_cast<float>(i % 10), 0, static_cast<float>(i / 10)}, 0.3f), i);
        }
    }
};

template <class Query> void RunQueries(benchmark::State& state, Query query) {
    Field field;
    std::int64_t sum = 0;
    std::uint64_t start = benchsupport::allocations.load();
    for (auto _ : state) {
        for (int value : query(field.locator)) {
            sum += value;
        }
    }
    benchsupport::ReportAllocations(state, start, 1.0, "allocs/query");
    benchmark::DoNotOptimize(sum);
}

void BM_WithinSphere(benchmark::State& state) {
    RunQueries(state, [](AllLayersLocator& l) { return l.GetWithinSphere(Vector3{4.5f, 0, 4.5f}, 2.0f); });
}
void BM_SphereCast(benchmark::State& state) {
    RunQueries(state, [](AllLayersLocator& l) {
        return l.SphereCast({-2, 0, 4.5f}, 0.5f, {1, 0, 0}, 20.0f);
    });
}
void BM_ConeCast(benchmark::State& state) {
    RunQueries(state, [](AllLayersLocator& l) { return l.ConeCast({4.5f, 0, -2}, 20.0f, {0, 0, 1}, 12.0f); });
}
BENCHMARK(BM_WithinSphere);
BENCHMARK(BM_SphereCast);
BENCHMARK(BM_ConeCast);

} // namespace
