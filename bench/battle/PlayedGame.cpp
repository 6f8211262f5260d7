/*
 * Runs the whole game inside the benchmark's process, one fixed time step at a time, with a bot
 * playing it. Construction prepares the data folder and, for a scenario, an edited copy of the
 * JSON assets; both must be in place before the engine is created from their paths. The queries
 * look the game's models up in the runner's container on each call and answer 0 or false while the
 * start-up has not bound them. Frame sums the time split, whose model share stays 0 until
 * TimeModelTick has taken over the model's tick.
 */
#include "PlayedGame.h"

#include "Bootstrap/Runtime/BootstrapInitializer.h"
#include "Bootstrapping/AssetClasses.h"
#include "Bootstrapping/BootstrapProjectInternal.h"
#include "Bootstrapping/BootstrapScenes.h"
#include "Bootstrapping/GameScenes.h"
#include "Bootstrapping/SceneNames.h"
#include "Domain/Projectiles/ProjectileSkillControllers.h"
#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "SceneManagement/SceneRoot.h"
#include "Ticks/Runtime/TickProvider.h"
#include "engine/AssetDatabase.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/physics/PhysicsSystem2D.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

namespace battlebench {

namespace boot = Kavo::Ringfort::Bootstrapping;
namespace autoplay = Kavo::Ringfort::Autoplay;
using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

namespace {

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// A missing or malformed file makes the parse throw, so a scenario never runs on an asset that
// could not be read.
Json Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    return Json::parse(in);
}

// The stream is a temporary, closed at the end of the statement, so the file is complete before
// anything reads it again.
void Write(const std::filesystem::path& file, const Json& json) {
    std::ofstream(file) << json.dump(4);
}

// Level 1 of the scenario: one wave of grunts that do not die, a fort that does not fall.
void WriteLevels(const std::filesystem::path& assets, const Scenario& s) {
    const auto file = assets / "Battle/Levels.json";
    auto levels = Read(file);
    Json enemy = {{"Id", "grunt"},
                  {"Weight", 1},
                  {"Worth", 1},
                  {"XPositionSpawnRange", {-s.spawnHalfWidth, s.spawnHalfWidth}},
                  {"YPositionSpawnRange", {s.spawnBottom, s.spawnTop}}};
    // Each grunt is worth 1, so the total worth equals the number of enemies: 200 gives 200
    // grunts, spawned with no delay between them. BattleFrame waits for that same number.
    Json wave = {{"TotalSpawnWorth", s.enemies},
                 {"DelayBetweenSpawnsSecondRange", {0.0, 0.0}},
                 {"EnemyMaxHealthMultiplier", 1.0e6},
                 {"SpawnableEnemies", Json::array({enemy})}};
    auto& level = levels["DefaultValue"]["LevelConfigs"][1];
    // Large enough to outlast the run, yet below the 32-bit signed limit of 2,147,483,647.
    level["PlayerHealth"] = 2000000000;
    // General skills only: the heroes come from the scenario.
    level["GeneralSkillChoiceIds"] = {"power", "bounty", "shred"};
    // The empty object fills index 0 so that the real wave sits at index 1, just as the level
    // itself was taken from index 1.
    level["WaveConfigs"] = Json::array({Json::object(), wave});
    Write(file, levels);
}

// Appends to the skills the hero already has. Running it twice on one file would list the ids
// twice, which is why ScenarioAssets starts from a new copy each time.
void AddDefaultSkills(const std::filesystem::path& file, std::initializer_list<const char*> ids) {
    auto hero = Read(file);
    for (const char* id : ids) {
        hero["DefaultValue"]["DefaultEnabledSkillIds"].push_back(id);
    }
    Write(file, hero);
}

// Replaces the whole stat list at index 1, so stats of that level which are not passed in are
// gone; other levels keep theirs.
void SetFirstLevelStats(const std::filesystem::path& file, Json stats) {
    auto skill = Read(file);
    skill["DefaultValue"]["LevelConfigs"][1]["StatConfigs"] = std::move(stats);
    Write(file, skill);
}

// Assigning through [] adds a key that is absent. If the game renames a setting, this writes the
// old name beside it without an error and the scenario silently loses its effect.
void SetDefault(const std::filesystem::path& file, const char* key, double value) {
    auto asset = Read(file);
    asset["DefaultValue"][key] = value;
    Write(file, asset);
}

std::filesystem::path ScenarioAssets(const Scenario& s) {
    const auto assets = std::filesystem::temp_directory_path() / "ringfort-battle-bench-assets";
    // The old copy has to go first: a recursive copy without an overwrite option fails on files
    // that already exist, and leftover edits would pile up.
    std::filesystem::remove_all(assets);
    std::filesystem::copy(engine::AssetDatabase::FindDefaultRoot(), assets,
                          std::filesystem::copy_options::recursive);
    WriteLevels(assets, s);
    const auto skills = assets / "Battle/Skills";
    AddDefaultSkills(assets / "Battle/Heroes/Gunner.json", {"gunner-more-bullets", "gunner-split"});
    AddDefaultSkills(assets / "Battle/Heroes/Flamer.json", {"flamer-radius"});
    // Self-targeted (1), additive (1).
    auto stat = [](const char* id, double value) {
        return Json{{"StatId", id}, {"Value", value}, {"Target", 1}, {"Mode", 1}};
    };
    SetFirstLevelStats(skills / "GunnerMoreBullets.json",
                       {stat("GunnerMoreBulletsBulletAmount", s.extraBullets)});
    SetFirstLevelStats(skills / "GunnerSplit.json", {stat("GunnerSplitBulletAmount", s.splitBullets),
                                                     stat("GunnerSplitBulletAngle", 60.0)});
    // Slow enough that the field stays between the road's top and the wall while measured, so shots
    // fly the whole way instead of at a crowd at the wall.
    SetDefault(assets / "Battle/Enemies/Grunt.json", "MovementSpeed", 0.1);
    SetDefault(skills / "GunnerShot.json", "AttacksPerSecond", s.gunnerAttacksPerSecond);
    SetDefault(skills / "FlamerShot.json", "AttacksPerSecond", s.flamerAttacksPerSecond);
    return assets;
}

// The loading screen goes as soon as the start-up is done.
void DropLoadingScreenHold(engine::Engine& engine) {
    auto scene = engine.Scenes().GetSceneByName(boot::BootstrapSceneName);
    if (!scene) {
        return;
    }
    for (const auto& root : scene->GetRootGameObjects()) {
        for (const auto& initializer :
             root->GetComponentsInChildren<Kavo::Bootstrap::BootstrapInitializer>(true)) {
            initializer->unloadLoadingSceneDelayInSeconds = 0.0f;
        }
    }
}

} // namespace

// The path is fixed, so a later game built with keepData finds the save of an earlier one.
// ColdStart depends on this.
std::filesystem::path PlayedGame::DataFolder() {
    return std::filesystem::temp_directory_path() / "ringfort-battle-bench";
}

PlayedGame::PlayedGame(std::uint64_t seed, const Scenario* scenario, bool keepData, bool holdLoadingScreen)
    : scenario_(scenario) {
    const auto data = DataFolder();
    if (!keepData) {
        std::filesystem::remove_all(data);
    }
    std::filesystem::create_directories(data);
    engine::EngineOptions options;
    options.persistentDataPath = data.string();
    if (scenario_) {
        assetsCopy_ = ScenarioAssets(*scenario_);
        options.assetsRoot = assetsCopy_.string();
    }
    engine_ = std::make_unique<engine::Engine>(options);
    boot::RegisterBootstrappingClasses(engine_->Assets());
    runner_ = engine_->Assets().Load<boot::ProjectBootstrapRunner>(boot::RunnerAssetPath);
    // The seed is set before the start scene is loaded and the first frame stepped, so the
    // start-up already draws from it. The bot gets the same seed below.
    runner_->bootstrapEntry->Value()->random = sys::MakeRef<boot::RunRandom>(seed);
    runner_->bootstrapEntry->Value()->runner = runner_;
    boot::RegisterBootstrapScenes(engine_->Scenes(), runner_);
    boot::RegisterGameScenes(engine_->Scenes(), engine_->Assets());
    engine_->Scenes().LoadScene(boot::StartSceneName);
    if (!holdLoadingScreen) {
        // The start scene loads the bootstrap scene during the first frames.
        for (int i = 0; i < 10 && !engine_->Scenes().GetSceneByName(boot::BootstrapSceneName); ++i) {
            // Stepped directly and not through Frame, so these start-up frames stay out of the
            // split, though the engine's own frame count includes them. After ten frames without
            // the scene the loop gives up and the hold stays as shipped.
            engine_->Step(FrameSeconds);
        }
        DropLoadingScreenHold(*engine_);
    }
    autoplay::AutoplaySettings settings;
    settings.seed = seed;
    settings.acceptButtonNames = {"AcceptButton"};
    // Drops the bot's messages, which would otherwise mix with the benchmark's report.
    settings.output = [](const std::string&) {};
    bot_ = std::make_unique<autoplay::AutoplayBot>(*engine_, autoplay::AutoplayModels::FromRunner(runner_),
                                                   settings);
    bot_->Start();
}

// The order matters. The tick callback captures this object and uses the engine, so it is disposed
// first; the bot refers to the engine, so it goes before it; the copied assets are deleted once no
// engine can read them. The data folder is left for a later game with keepData.
PlayedGame::~PlayedGame() {
    modelTick_.Dispose();
    bot_->Stop();
    bot_.reset();
    engine_.reset();
    if (!assetsCopy_.empty()) {
        std::filesystem::remove_all(assetsCopy_);
    }
}

// Null while there is no container yet or it has no binding for T. Nothing is cached, so a model
// bound in a later frame is found by the next call.
template <class T> sys::Ref<T> PlayedGame::Bound() const {
    const auto& container = runner_->Container();
    return container && container->HasValue<T>() ? container->Get<T>() : nullptr;
}

std::size_t PlayedGame::Enemies() const {
    auto waves = Bound<Kavo::Ringfort::Level::ILevelWaveController>();
    return waves ? static_cast<std::size_t>(waves->ActiveEnemies()->Count()) : 0;
}

std::size_t PlayedGame::Heroes() const {
    auto heroes = Bound<Kavo::Ringfort::Heroes::IHeroSpawnController>();
    return heroes ? static_cast<std::size_t>(heroes->ActiveHeroes()->Count()) : 0;
}

// Sums over the skills of the heroes active now; skills that do not shoot projectiles fail the
// cast and add nothing.
std::size_t PlayedGame::Projectiles() const {
    auto heroes = Bound<Kavo::Ringfort::Heroes::IHeroSpawnController>();
    std::size_t count = 0;
    if (!heroes) {
        return 0;
    }
    for (const auto& hero : heroes->ActiveHeroes()->Items()) {
        for (const auto& skill : hero->ActiveSkills()) {
            if (auto* shooter =
                    dynamic_cast<Kavo::Ringfort::Projectiles::ProjectileSkillController*>(skill.get())) {
                count += shooter->ActiveProjectileCount();
            }
        }
    }
    return count;
}

bool PlayedGame::LevelActive() const {
    auto level = Bound<Kavo::Ringfort::Level::ILevelController>();
    return level && level->IsLevelActive()->Value();
}

bool PlayedGame::GameTakesInput() const {
    auto scene = engine_->Scenes().GetSceneByName(boot::Scenes::Game);
    if (!scene || scene->GetRootGameObjects().empty()) {
        return false;
    }
    // Only the first root object of the scene is asked, so the scene's root component has to be
    // found from there.
    auto root = Kavo::SceneManagement::SceneRoot::Get(*scene->GetRootGameObjects().front());
    if (!root || !root->IsInteractable()) {
        return false;
    }
    if (engine_->Scenes().GetSceneByName(boot::LoadingSceneName)) {
        return false;
    }
    // The loading scene may be gone while something of the start-up still covers the screen. No
    // hit means nothing is in the way; a hit blocks only if it belongs to the loading or bootstrap
    // scene, so the game's own interface counts as ready.
    const auto hit = engine_->Events().RaycastTopmost(engine::Vector2{540.0f, 960.0f});
    if (!hit.gameObject) {
        return true;
    }
    auto hitScene = hit.gameObject->GetScene();
    return !hitScene ||
           (hitScene->Name() != boot::LoadingSceneName && hitScene->Name() != boot::BootstrapSceneName);
}

// Does nothing until the tick provider is bound, and can then be called again; after it has
// succeeded, further calls have no effect. Call it before the split is reset, or untimed model
// work ends up in the presentation share.
void PlayedGame::TimeModelTick() {
    if (modelTimed_) {
        return;
    }
    auto provider = std::dynamic_pointer_cast<Kavo::Ticks::TickProvider>(Bound<Kavo::Ticks::ITickProvider>());
    if (!provider) {
        return;
    }
    modelTimed_ = true;
    // The provider is disposed before the callback starts calling TickFrame, so that the model is
    // ticked once a frame and not twice.
    provider->Dispose();
    // A weak pointer keeps the callback from prolonging the provider's life; once it is gone, the
    // callback does nothing.
    std::weak_ptr<Kavo::Ticks::TickProvider> weak = provider;
    modelTick_ = engine_->Loop().AddCallback(tasks::PlayerLoopTiming::Update, [this, weak] {
        if (auto ticked = weak.lock()) {
            const auto begin = Clock::now();
            ticked->TickFrame(static_cast<float>(engine_->GetTime().DeltaTime()));
            modelSecondsThisFrame_ += Seconds(Clock::now() - begin);
        }
    });
}

// Made to be polled every frame: it waits for an active level, then adds the heroes once. The flag
// keeps later polls from adding them again.
void PlayedGame::AddScenarioHeroes() {
    if (heroesAdded_ || !scenario_ || !LevelActive()) {
        return;
    }
    heroesAdded_ = true;
    auto inventory = Bound<Kavo::Inventory::IInventoryItemCollection>();
    inventory->Add<std::int32_t>("gunner", scenario_->gunners, "");
    inventory->Add<std::int32_t>("flamer", scenario_->flamers, "");
}

void PlayedGame::Frame() {
    auto& physics = engine_->Physics2D();
    // Held by value, because the timings are running totals that the step changes. The difference
    // is this frame's part: 1.250 s before and 1.253 s after add 0.003 s.
    const auto before = physics.Timings();
    modelSecondsThisFrame_ = 0.0;
    const auto begin = Clock::now();
    engine_->Step(FrameSeconds);
    const auto end = Clock::now();
    const auto& after = physics.Timings();
    ++split_.frames;
    split_.frameSeconds += Seconds(end - begin);
    // Model, physics and dispatch times lie within the frame time, and MeasureFrames subtracts
    // them to get the rest: a 4 ms frame with 1, 1.5 and 0.5 ms leaves 1 ms for presentation.
    split_.modelSeconds += modelSecondsThisFrame_;
    split_.physicsStepSeconds += after.stepSeconds - before.stepSeconds;
    split_.dispatchSeconds += after.dispatchSeconds - before.dispatchSeconds;
}

} // namespace battlebench
