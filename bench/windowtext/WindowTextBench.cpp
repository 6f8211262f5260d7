// The painter's text work in a frame of 500 unchanged texts: drawn from its cache of rasterised
// texts, against the same frame rasterised anew every time (a cache of one, as every frame was
// before the cache). A software renderer over a screen-sized surface stands in for the window's.
#include "AllocationCounter.h"
#include "engine/render/SdlPainter.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <string>

namespace {

void PaintTexts(benchmark::State& state, std::size_t capacity) {
    constexpr int Width = 1080, Height = 1920, Rows = 500;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        engine::FontCache fonts;
        engine::SdlPainter painter(renderer, fonts, capacity);
        engine::DrawFrame frame;
        engine::DrawCommand texts;
        texts.kind = engine::DrawCommand::Kind::Text;
        for (int i = 0; i < Rows; ++i) {
            const float x = static_cast<float>(i % 5) * 200.0f;
            const float y = static_cast<float>(Height) - static_cast<float>(i / 5) * 19.0f;
            texts.texts.push_back(
                {"Row " + std::to_string(i) + " 1,234 gems", engine::Color::white(), {x, y}, 16.0f});
        }
        frame.commands.push_back(texts);
        painter.Paint(frame, Width, Height);
        const std::uint64_t rasterised = painter.RasterisedTextCount();
        const std::uint64_t start = benchsupport::allocations.load();
        for (auto _ : state) {
            painter.Paint(frame, Width, Height);
        }
        benchsupport::ReportAllocations(state, start, 1.0, "allocs/frame");
        state.counters["rasterised/frame"] =
            benchmark::Counter(static_cast<double>(painter.RasterisedTextCount() - rasterised),
                               benchmark::Counter::kAvgIterations);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

void BM_PaintUnchangedTextsCached(benchmark::State& state) {
    PaintTexts(state, engine::SdlPainter::DefaultTextCacheCapacity);
}
BENCHMARK(BM_PaintUnchangedTextsCached)->Unit(benchmark::kMillisecond);

void BM_PaintUnchangedTextsRasterisedEachFrame(benchmark::State& state) {
    PaintTexts(state, 1);
}
BENCHMARK(BM_PaintUnchangedTextsRasterisedEachFrame)->Unit(benchmark::kMillisecond);

} // namespace
