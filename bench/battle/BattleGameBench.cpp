// The battle as the game plays it, in this process over the shipped assets: the start-up, then the
// bot of `ringfort --autoplay` playing level 1 on a virtual clock of 60 frames a second. Measures
// whole engine frames in the middle of the level and the simulated seconds per wall second of
// whole levels.
#include "AllocationCounter.h"
#include "Autoplay/AutoplayBot.h"
#include "Bootstrapping/AssetClasses.h"
#include "Bootstrapping/BootstrapProjectInternal.h"
#include "Bootstrapping/BootstrapScenes.h"
#include "Bootstrapping/GameScenes.h"
#include "Bootstrapping/ProjectBootstrapRunner.h"
#include "Bootstrapping/SceneNames.h"
#include "Domain/Level/ILevelWaveController.h"
#include "engine/Engine.h"
#include "system/Log.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <memory>

namespace {

namespace boot = Kavo::Ringfort::Bootstrapping;
namespace autoplay = Kavo::Ringfort::Autoplay;
constexpr double FrameSeconds = 1.0 / 60.0;

struct PlayedGame {
    explicit PlayedGame(std::uint64_t seed) {
        const auto data = std::filesystem::temp_directory_path() / "ringfort-battle-bench";
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        engine::EngineOptions options;
        options.persistentDataPath = data.string();
        engine = std::make_unique<engine::Engine>(options);
        boot::RegisterBootstrappingClasses(engine->Assets());
        runner = engine->Assets().Load<boot::ProjectBootstrapRunner>(boot::RunnerAssetPath);
        runner->bootstrapEntry->Value()->random = sys::MakeRef<boot::RunRandom>(seed);
        runner->bootstrapEntry->Value()->runner = runner;
        boot::RegisterBootstrapScenes(engine->Scenes(), runner);
        boot::RegisterGameScenes(engine->Scenes(), engine->Assets());
        engine->Scenes().LoadScene(boot::StartSceneName);
        autoplay::AutoplaySettings settings;
        settings.seed = seed;
        settings.acceptButtonNames = {"AcceptButton"};
        settings.output = [](const std::string&) {};
        models = autoplay::AutoplayModels::FromRunner(runner);
        bot = std::make_unique<autoplay::AutoplayBot>(*engine, models, settings);
        bot->Start();
    }
    ~PlayedGame() {
        bot->Stop();
        bot.reset();
        engine.reset();
        std::filesystem::remove_all(std::filesystem::temp_directory_path() / "ringfort-battle-bench");
    }

    std::size_t Enemies() const {
        auto waves = models.waves ? models.waves() : nullptr;
        return waves ? static_cast<std::size_t>(waves->ActiveEnemies()->Count()) : 0;
    }
    // Frames until the first level is on and has `enemies` enemies or more.
    bool UntilBattle(std::size_t enemies, int maxFrames = 60 * 120) {
        for (int i = 0; i < maxFrames; ++i) {
            if (Enemies() >= enemies) {
                return true;
            }
            engine->Step(FrameSeconds);
        }
        return false;
    }

    std::unique_ptr<engine::Engine> engine;
    sys::Ref<boot::ProjectBootstrapRunner> runner;
    autoplay::AutoplayModels models;
    std::unique_ptr<autoplay::AutoplayBot> bot;
};

// One engine frame of level 1 once its waves are on the field: the model tick, the physics step
// with its trigger messages, the presenters and the bot. Frames with a spawn, a kill or a log line
// are among them; "allocation-free frames" counts the frames that made no allocation at all.
void BattleFrameLevel1(benchmark::State& state) {
    PlayedGame game(1);
    if (!game.UntilBattle(1)) {
        state.SkipWithError("the battle did not begin");
        return;
    }
    auto start = benchsupport::allocations.load();
    std::uint64_t maxAllocs = 0, freeFrames = 0, enemySum = 0;
    for (auto _ : state) {
        const auto before = benchsupport::allocations.load();
        game.engine->Step(FrameSeconds);
        const auto made = benchsupport::allocations.load() - before;
        maxAllocs = std::max(maxAllocs, made);
        freeFrames += made == 0 ? 1 : 0;
        enemySum += game.Enemies();
    }
    benchsupport::ReportAllocations(state, start, 1.0, "allocs/frame");
    const auto frames = static_cast<double>(state.iterations());
    state.counters["max allocs in a frame"] = static_cast<double>(maxAllocs);
    state.counters["allocation-free frames %"] = 100.0 * static_cast<double>(freeFrames) / frames;
    state.counters["enemies (mean)"] = static_cast<double>(enemySum) / frames;
}

// Whole levels played by the bot from a fresh start: engine seconds of the levels per wall second
// spent on them (the start-up before the first level is left out and reported apart).
void WholeLevel(benchmark::State& state) {
    using clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto begin = clock::now();
        PlayedGame game(static_cast<std::uint64_t>(state.range(0)));
        bool finished = false;
        auto done =
            game.bot->OnLevelFinished()->Subscribe([&](const autoplay::LevelRunResult&) { finished = true; });
        clock::time_point levelBegin{};
        for (int frame = 0; frame < 60 * 600 && !finished; ++frame) {
            if (levelBegin == clock::time_point{} && game.Enemies() > 0) {
                levelBegin = clock::now();
            }
            game.engine->Step(FrameSeconds);
        }
        const auto end = clock::now();
        done->Dispose();
        if (!finished || game.bot->Results().empty()) {
            state.SkipWithError("level 1 did not end");
            return;
        }
        const double simulated = game.bot->Results().front().SimulatedSeconds;
        const double wall = std::chrono::duration<double>(end - levelBegin).count();
        state.counters["simulated s"] = simulated;
        state.counters["sim s per wall s"] = simulated / wall;
        state.counters["start-up wall s"] = std::chrono::duration<double>(levelBegin - begin).count();
    }
}

} // namespace

BENCHMARK(BattleFrameLevel1)->Iterations(1200)->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeLevel)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);
