// The battle as the game plays it, in this process over the shipped assets: the start-up, then the
// bot of `ringfort --autoplay` playing on a virtual clock of 60 frames a second. Measures whole
// engine frames of level 1 and of three battle sizes (split into the model tick, the physics step,
// the contact dispatch and the rest), their heap allocations and peak memory, the simulated seconds
// per wall second of whole levels, and the cold start with an existing save.
#include "AllocationCounter.h"
#include "PlayedGame.h"
#include "system/Log.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <fstream>
#include <string>

namespace {

using battlebench::PlayedGame;
using battlebench::Scenario;
using Clock = std::chrono::steady_clock;

// Lines logged, so that a frame with a log line is not taken for a steady one.
class CountingSink final : public sys::ILogSink {
public:
    void Write(const sys::LogEntry&) override { ++lines; }
    std::uint64_t lines = 0;
};

// The process's peak resident memory in MB since the last reset.
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0.0;
}
void ResetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Frames stepped by the benchmark loop, with their split, allocations and steady frames: frames
// with no enemy spawned or killed, no log line, and as many projectiles in flight after as before
// (a shot and a hit in one frame pass for steady: the count misses those few).
void MeasureFrames(benchmark::State& state, PlayedGame& game) {
    auto sink = std::make_shared<CountingSink>();
    sys::Log::AddSink(sink);
    game.ResetSplit();
    const auto start = benchsupport::allocations.load();
    std::uint64_t maxAllocs = 0, freeFrames = 0, steadyFrames = 0, steadyAllocs = 0;
    std::uint64_t enemySum = 0, projectileSum = 0;
    for (auto _ : state) {
        const auto enemies = game.Enemies();
        const auto projectiles = game.Projectiles();
        const auto lines = sink->lines;
        const auto before = benchsupport::allocations.load();
        game.Frame();
        const auto made = benchsupport::allocations.load() - before;
        maxAllocs = std::max(maxAllocs, made);
        freeFrames += made == 0 ? 1 : 0;
        const auto projectilesAfter = game.Projectiles();
        if (game.Enemies() == enemies && projectilesAfter == projectiles && sink->lines == lines) {
            ++steadyFrames;
            steadyAllocs += made;
        }
        enemySum += game.Enemies();
        projectileSum += projectilesAfter;
    }
    sys::Log::RemoveSink(sink);
    benchsupport::ReportAllocations(state, start, 1.0, "allocs/frame");
    const auto frames = static_cast<double>(state.iterations());
    const auto& split = game.Split();
    const double us = 1e6 / static_cast<double>(std::max<std::int64_t>(split.frames, 1));
    state.counters["frame us"] = split.frameSeconds * us;
    state.counters["model us"] = split.modelSeconds * us;
    state.counters["physics us"] = split.physicsStepSeconds * us;
    state.counters["dispatch us"] = split.dispatchSeconds * us;
    state.counters["presentation us"] =
        (split.frameSeconds - split.modelSeconds - split.physicsStepSeconds - split.dispatchSeconds) * us;
    state.counters["max allocs in a frame"] = static_cast<double>(maxAllocs);
    state.counters["allocation-free frames %"] = 100.0 * static_cast<double>(freeFrames) / frames;
    state.counters["steady frames %"] = 100.0 * static_cast<double>(steadyFrames) / frames;
    state.counters["allocs/steady frame"] =
        steadyFrames ? static_cast<double>(steadyAllocs) / static_cast<double>(steadyFrames) : 0.0;
    state.counters["enemies"] = static_cast<double>(enemySum) / frames;
    state.counters["projectiles"] = static_cast<double>(projectileSum) / frames;
    state.counters["peak MB"] = PeakResidentMegabytes();
}

// One engine frame of level 1 as the bot plays it, from its first enemy on (frames with a spawn, a
// kill or a log line among them).
void BattleFrameLevel1(benchmark::State& state) {
    ResetPeakResident();
    PlayedGame game(1);
    if (!game.Until([&] { return game.Enemies() >= 1; }, 60 * 120)) {
        state.SkipWithError("the battle did not begin");
        return;
    }
    game.TimeModelTick();
    MeasureFrames(state, game);
}

// The battle sizes: typical (2 heroes, 30 enemies, about 20 projectiles), heavy (5 heroes with
// extra bullets and splits, 200 enemies, about 500 projectiles), stress (1,000 enemies, about
// 2,000 projectiles).
const Scenario Typical{"typical", 1, 1, 30, 12.5f, 5.0f, 1, 0};
const Scenario Heavy{"heavy", 3, 2, 200, 107.0f, 36.0f, 2, 3, 4.0f, 3.0f, 10.0f};
const Scenario Stress{"stress", 3, 2, 1000, 580.0f, 195.0f, 2, 3, 4.5f, 2.0f, 10.0f};

// Frames once the scenario's field is full: every enemy spawned, every hero shooting for a while.
void BattleFrame(benchmark::State& state, const Scenario* scenario) {
    ResetPeakResident();
    PlayedGame game(1, scenario);
    const bool ready = game.Until(
        [&] {
            game.AddScenarioHeroes();
            return game.Enemies() >= static_cast<std::size_t>(scenario->enemies) &&
                   game.Heroes() == static_cast<std::size_t>(scenario->gunners + scenario->flamers);
        },
        60 * 120);
    if (!ready) {
        state.SkipWithError("the field did not fill");
        return;
    }
    // The bot has done its part (the terms, the first choice); a player's frame has no bot.
    game.Bot().Stop();
    // Let the projectiles reach their steady number.
    for (int i = 0; i < 120; ++i) {
        game.Frame();
    }
    game.TimeModelTick();
    MeasureFrames(state, game);
}

// Whole levels played by the bot from a fresh start: engine seconds of the levels per wall second
// spent on them (the start-up before the first level is left out and reported apart).
void WholeLevels(benchmark::State& state) {
    const auto levels = static_cast<std::size_t>(state.range(1));
    for (auto _ : state) {
        const auto begin = Clock::now();
        PlayedGame game(static_cast<std::uint64_t>(state.range(0)));
        Clock::time_point levelBegin{};
        std::clock_t levelCpuBegin = 0;
        for (int frame = 0;
             frame < 60 * 600 * static_cast<int>(levels) && game.Bot().Results().size() < levels; ++frame) {
            if (levelBegin == Clock::time_point{} && game.Enemies() > 0) {
                levelBegin = Clock::now();
                levelCpuBegin = std::clock();
            }
            game.Frame();
        }
        const auto end = Clock::now();
        const auto cpu = static_cast<double>(std::clock() - levelCpuBegin) / CLOCKS_PER_SEC;
        const auto& results = game.Bot().Results();
        if (results.size() < levels) {
            state.SkipWithError("the levels did not end");
            return;
        }
        double simulated = 0.0;
        for (const auto& result : results) {
            simulated += result.SimulatedSeconds;
        }
        const double wall = std::chrono::duration<double>(end - levelBegin).count();
        state.counters["simulated s"] = simulated;
        state.counters["sim s per wall s"] = simulated / wall;
        // The same per second of this process's CPU time, which other programs' load leaves alone.
        state.counters["sim s per CPU s"] = simulated / cpu;
        state.counters["start-up wall s"] = std::chrono::duration<double>(levelBegin - begin).count();
        state.counters["levels won"] = static_cast<double>(
            std::count_if(results.begin(), results.end(), [](const auto& r) { return r.Won; }));
    }
}

// A returning player's start: a data folder with a save (the terms accepted, a level begun), then
// a new game over it until the first frame at which the battle takes input. With the loading
// screen's hold (as shipped: it stays 2.5 s of engine time after the start-up) or without.
void ColdStart(benchmark::State& state) {
    const bool hold = state.range(0) != 0;
    {
        PlayedGame first(1);
        if (!first.Until([&] { return first.LevelActive() && first.Enemies() > 0; }, 60 * 60)) {
            state.SkipWithError("the first run did not reach the battle");
            return;
        }
    }
    double frames = 0.0;
    for (auto _ : state) {
        const auto begin = Clock::now();
        PlayedGame game(1, nullptr, true, hold);
        const bool ready = game.Until([&] { return game.GameTakesInput(); }, 60 * 60);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
        if (!ready) {
            state.SkipWithError("the battle never took input");
            return;
        }
        frames = static_cast<double>(game.Engine().GetTime().FrameCount());
    }
    state.counters["frames"] = frames;
    state.counters["engine s"] = frames * battlebench::FrameSeconds;
}

} // namespace

BENCHMARK(BattleFrameLevel1)->Iterations(1200)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BattleFrame, typical, &Typical)->Iterations(1200)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BattleFrame, heavy, &Heavy)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BattleFrame, stress, &Stress)->Iterations(60)->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeLevels)
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({1, 5})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ColdStart)->Arg(1)->Arg(0)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
