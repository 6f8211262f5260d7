// One frame of the performance reports, with the heap allocations it costs: none for a frame that
// is not slow (sums and one memory read from the system), none for a slow frame once the loaded
// scenes' names are in the interval's set.
#include "AllocationCounter.h"
#include "Analytics/LogAnalyticsService.h"
#include "PerformanceAnalytics/PerformanceAnalyticsController.h"
#include "engine/Engine.h"

#include <benchmark/benchmark.h>

namespace {

using Kavo::PerformanceAnalytics::PerformanceAnalyticsController;

void Frame(benchmark::State& state, float frameTime) {
    engine::Engine engine;
    for (const char* name : {"s_Game", "s_GameHud", "s_TopBar"}) {
        engine.Scenes().CreateScene(name);
    }
    // An interval no run reaches: only the per-frame work is measured.
    PerformanceAnalyticsController controller(sys::MakeRef<Kavo::Analytics::LogAnalyticsService>(), 60,
                                              1 << 30);
    controller.UpdateStep(frameTime);
    const std::uint64_t start = benchsupport::allocations.load();
    for (auto _ : state) {
        controller.UpdateStep(frameTime);
    }
    benchsupport::ReportAllocations(state, start, 1.0, "allocs/frame");
}

void BM_FrameNotSlow(benchmark::State& state) {
    Frame(state, 0.016f);
}
BENCHMARK(BM_FrameNotSlow);

void BM_SlowFrame(benchmark::State& state) {
    Frame(state, 0.05f);
}
BENCHMARK(BM_SlowFrame);

} // namespace
