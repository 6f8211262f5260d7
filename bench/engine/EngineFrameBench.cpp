// Cost of one engine frame: a few hundred active behaviours through Start, Update and LateUpdate,
// and a canvas of a few hundred UI elements laid out and listed for drawing. Arguments: the
// number of behaviours, or of rows in the canvas (each row an image with a text label).
#include "AllocationCounter.h"
#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <vector>

using namespace engine;

namespace {

std::string DataFolder() {
    auto dir = std::filesystem::temp_directory_path() / "ringfort-engine-bench";
    std::filesystem::create_directories(dir);
    return dir.string();
}

// The cheapest useful behaviour: it reads the clock and moves its object.
class Mover : public Behaviour {
protected:
    void Update() override {
        auto t = GetTransform();
        auto p = t->LocalPosition();
        p.x += Time::DeltaTime();
        t->SetLocalPosition(p);
    }
    void LateUpdate() override { ++lateUpdates; }
    int lateUpdates = 0;
};

void BehaviourFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine engine{EngineOptions{true, DataFolder(), DataFolder() + "/assets", nullptr, "bench"}};
    // Half at the root, half one level down, so that the hierarchy walk is part of the cost.
    for (int i = 0; i < count / 2; ++i) {
        auto parent = GameObject::Create("Mover" + std::to_string(i));
        parent->AddComponent<Mover>();
        GameObject::Create("Child", parent->GetTransform())->AddComponent<Mover>();
    }
    engine.Step(1.0 / 60.0); // Start runs once, outside the measured frames
    auto start = benchsupport::allocations.load();
    for (auto _ : state) {
        engine.Step(1.0 / 60.0);
    }
    benchsupport::ReportAllocations(state, start);
    state.counters["behaviours"] = static_cast<double>(count);
}
BENCHMARK(BehaviourFrame)->Arg(100)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

// The 500-row list of the frame benchmarks: a canvas with a vertical list of rows, each an image
// with a rich-text label.
struct RowCanvas {
    std::vector<sys::Ref<Text>> labels;

    explicit RowCanvas(Engine& engine, int rows) {
        engine.App().SetScreenSize(1080, 1920);
        auto canvasObject = CreateUIObject("Canvas");
        canvasObject->AddComponent<Canvas>();
        auto list = CreateUIObject("List", canvasObject->GetTransform());
        auto rt = std::dynamic_pointer_cast<RectTransform>(list->GetTransform());
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetSizeDelta({0, 0});
        auto layout = list->AddComponent<VerticalLayoutGroup>();
        layout->SetSpacing(2);
        for (int i = 0; i < rows; ++i) {
            auto row = CreateUIObject("Row" + std::to_string(i), list->GetTransform());
            row->AddComponent<Image>()->SetColor(Color{0.2f, 0.3f, 0.4f, 1.0f});
            auto label = CreateUIObject("Label", row->GetTransform());
            auto lrt = std::dynamic_pointer_cast<RectTransform>(label->GetTransform());
            lrt->SetAnchors({0, 0}, {1, 1});
            lrt->SetSizeDelta({0, 0});
            auto text = label->AddComponent<Text>();
            text->SetFontSize(24);
            text->SetText("Item <color=#FFD700>" + std::to_string(i) + "</color>");
            labels.push_back(text);
        }
    }
};

void CanvasLayoutAndDrawList(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Engine engine{EngineOptions{true, DataFolder(), DataFolder() + "/assets", nullptr, "bench"}};
    RowCanvas canvas(engine, rows);
    DrawList list;
    std::size_t commands = list.Update().commands.size();
    auto start = benchsupport::allocations.load();
    for (auto _ : state) {
        const auto& frame = list.Update();
        benchmark::DoNotOptimize(frame.commands.data());
    }
    benchsupport::ReportAllocations(state, start);
    state.counters["elements"] = static_cast<double>(rows * 2);
    state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(CanvasLayoutAndDrawList)->Arg(50)->Arg(150)->Arg(500)->Unit(benchmark::kMicrosecond);

// The same frame listed from nothing (as a screenshot lists it), without the kept commands.
void CanvasDrawListFromNothing(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Engine engine{EngineOptions{true, DataFolder(), DataFolder() + "/assets", nullptr, "bench"}};
    RowCanvas canvas(engine, rows);
    DrawList::Build();
    auto start = benchsupport::allocations.load();
    for (auto _ : state) {
        auto frame = DrawList::Build();
        benchmark::DoNotOptimize(frame.commands.data());
    }
    benchsupport::ReportAllocations(state, start);
}
BENCHMARK(CanvasDrawListFromNothing)->Arg(500)->Unit(benchmark::kMicrosecond);

// The same frame with one label's text changed before it.
void CanvasFrameWithOneChangedText(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Engine engine{EngineOptions{true, DataFolder(), DataFolder() + "/assets", nullptr, "bench"}};
    RowCanvas canvas(engine, rows);
    DrawList list;
    list.Update();
    const std::string texts[2] = {"Item <color=#FFD700>one</color>", "Item <color=#FFD700>two</color>"};
    std::size_t i = 0;
    auto start = benchsupport::allocations.load();
    for (auto _ : state) {
        canvas.labels[static_cast<std::size_t>(rows / 2)]->SetText(texts[i++ & 1]);
        const auto& frame = list.Update();
        benchmark::DoNotOptimize(frame.commands.data());
    }
    benchsupport::ReportAllocations(state, start);
}
BENCHMARK(CanvasFrameWithOneChangedText)->Arg(500)->Unit(benchmark::kMicrosecond);

// One pointer move over the canvas through the event system (hover tracking and the raycast).
void CanvasPointerMove(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Engine engine{EngineOptions{true, DataFolder(), DataFolder() + "/assets", nullptr, "bench"}};
    RowCanvas canvas(engine, rows);
    DrawList::Build();
    float y = 0.0f;
    auto start = benchsupport::allocations.load();
    for (auto _ : state) {
        y = y > 1900.0f ? 0.0f : y + 7.0f;
        auto hit = engine.Events().RaycastTopmost({540.0f, y});
        benchmark::DoNotOptimize(hit.depth);
    }
    benchsupport::ReportAllocations(state, start);
}
BENCHMARK(CanvasPointerMove)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace
