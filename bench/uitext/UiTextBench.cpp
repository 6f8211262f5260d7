// Text views in steady use: an argument set into a format, and a countdown ticking once a second,
// with the heap allocations each costs (the texts themselves, nothing more). An empty frame is
// measured too, to tell the engine's own frame work from the countdown's.
#include "AllocationCounter.h"
#include "UI/Text/TextView.h"
#include "UI/Text/TimeSpanView.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

using namespace Kavo::UI;

engine::EngineOptions Options() {
    const auto dir = std::filesystem::temp_directory_path() / "ringfort-uitext-bench";
    return engine::EngineOptions{true, dir.string(), (dir / "assets").string(), nullptr, "1.0"};
}

void BM_TextViewSetArgument(benchmark::State& state) {
    engine::Engine engine{Options()};
    auto o = engine::GameObject::Create("Label");
    o->AddComponent<engine::Text>();
    auto view = o->AddComponent<TextView>();
    view->SetFormatString("Gold: {0}", 1);
    const std::string values[] = {"12.3k", "12.4k"};
    int i = 0;
    view->Set(values[0], 0);
    const std::uint64_t start = benchsupport::allocations.load();
    for (auto _ : state) {
        view->Set(values[++i & 1], 0);
    }
    benchsupport::ReportAllocations(state, start, 1.0, "allocs/set");
}
BENCHMARK(BM_TextViewSetArgument);

void Frames(benchmark::State& state, bool withCountdown) {
    engine::Engine engine{Options()};
    auto o = engine::GameObject::Create("Timer");
    o->AddComponent<engine::Text>();
    auto view = o->AddComponent<TimeSpanView>();
    if (withCountdown) {
        view->SetTimespan(sys::TimeSpan::FromDays(3650), "{0} left {1}", true, {"!"});
    }
    for (int i = 0; i < 10; ++i) {
        engine.Step(1.0 / 3.0);
    }
    const std::uint64_t start = benchsupport::allocations.load();
    for (auto _ : state) {
        // Three frames of a third of a second: one tick of the countdown.
        engine.Step(1.0 / 3.0);
        engine.Step(1.0 / 3.0);
        engine.Step(1.0 / 3.0);
    }
    benchsupport::ReportAllocations(state, start, 1.0, "allocs/second");
}

void BM_CountdownSecond(benchmark::State& state) {
    Frames(state, true);
}
BENCHMARK(BM_CountdownSecond);

void BM_EmptySecond(benchmark::State& state) {
    Frames(state, false);
}
BENCHMARK(BM_EmptySecond);

} // namespace
