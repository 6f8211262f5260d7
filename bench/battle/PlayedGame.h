// The game as `ringfort --headless --autoplay` runs it, in this process: the start-up over a copy of
// the shipped assets (changed for a battle scenario where asked), the bot playing, a virtual clock
// of 60 frames a second. Also splits a frame's time into the model tick, the physics step, the
// contact dispatch and the rest (presenters, UI, tasks, the bot).
#pragma once

#include "Autoplay/AutoplayBot.h"
#include "Bootstrapping/ProjectBootstrapRunner.h"
#include "Domain/Heroes/IHeroSpawnController.h"
#include "Domain/Level/ILevelController.h"
#include "Domain/Level/ILevelWaveController.h"
#include "engine/Engine.h"
#include "tasks/PlayerLoop.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace battlebench {

namespace autoplay = Kavo::Ringfort::Autoplay;

inline constexpr double FrameSeconds = 1.0 / 60.0;

// A battle of a chosen size through the real game. Level 1 becomes one wave of `enemies` grunts
// spawned one a tick, too tough to die, in front of a fort that does not fall, so the field stays
// full; once the level runs, the heroes join through the level's inventory, as a hero item chosen
// in a skill choice makes them join. Gunners start with extra bullets per shot and bullets that
// split on a hit, flamers with their blast; the attack rates are set for the projectile count.
struct Scenario {
    std::string name;
    int gunners = 1;
    int flamers = 1;
    int enemies = 30;
    float gunnerAttacksPerSecond = 1.6f;
    float flamerAttacksPerSecond = 0.7f;
    // Bullets added to each gunner shot, and the bullets a gunner's hit splits into.
    int extraBullets = 0;
    int splitBullets = 0;
    // Where the enemies spawn (the levels' own range by default); a big crowd takes more of the
    // field, as it would have to in order to be seen at all.
    float spawnHalfWidth = 2.2f;
    float spawnBottom = 6.0f;
    float spawnTop = 8.0f;
};

// Time and counts of the frames stepped through `PlayedGame::Frame`.
struct FrameSplit {
    std::int64_t frames = 0;
    double frameSeconds = 0.0;
    double modelSeconds = 0.0;
    double physicsStepSeconds = 0.0;
    double dispatchSeconds = 0.0;
};

class PlayedGame {
public:
    // A fresh data folder unless `keepData`; the shipped assets unless `scenario`.
    explicit PlayedGame(std::uint64_t seed, const Scenario* scenario = nullptr, bool keepData = false,
                        bool holdLoadingScreen = true);
    ~PlayedGame();
    PlayedGame(const PlayedGame&) = delete;
    PlayedGame& operator=(const PlayedGame&) = delete;

    static std::filesystem::path DataFolder();

    engine::Engine& Engine() { return *engine_; }
    autoplay::AutoplayBot& Bot() { return *bot_; }

    std::size_t Enemies() const;
    std::size_t Heroes() const;
    std::size_t Projectiles() const;
    bool LevelActive() const;
    // Whether the battle takes the player's input: the game scene shown and taking input, and
    // the topmost thing at the middle of the screen not the loading screen.
    bool GameTakesInput() const;

    // One frame; the model tick and the physics are timed once `TimeModelTick` has run.
    void Frame();
    // Frames until `done` or `maxFrames`; whether `done` came.
    template <class F> bool Until(F done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) {
                return true;
            }
            Frame();
        }
        return done();
    }
    // Takes the tick provider's per-frame call over, timing it (it then runs after the other
    // update-point callbacks instead of among them).
    void TimeModelTick();
    // Adds the scenario's heroes to the running level (once).
    void AddScenarioHeroes();
    const FrameSplit& Split() const { return split_; }
    void ResetSplit() { split_ = {}; }

private:
    template <class T> sys::Ref<T> Bound() const;

    std::filesystem::path assetsCopy_;
    std::unique_ptr<engine::Engine> engine_;
    sys::Ref<Kavo::Ringfort::Bootstrapping::ProjectBootstrapRunner> runner_;
    std::unique_ptr<autoplay::AutoplayBot> bot_;
    const Scenario* scenario_ = nullptr;
    bool heroesAdded_ = false;
    tasks::LoopCallbackToken modelTick_;
    bool modelTimed_ = false;
    double modelSecondsThisFrame_ = 0.0;
    FrameSplit split_;
};

} // namespace battlebench
