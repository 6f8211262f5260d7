// An automated player: it reads the battle as a player sees it and acts only through clicks
// injected at screen points, the same path a player's touches take. It presses the buttons it is
// told to accept, chooses skills by a simple seeded policy once the pop-up takes input, taps the
// lowest living enemy at a fixed interval of engine time, presses continue on the result pop-ups,
// and reports one result per level. One click per frame at most: an injected click lands at the
// next frame's early update.
#pragma once

#include "Autoplay/LevelRunResult.h"
#include "Bootstrap/Runtime/BootstrapRunner.h"
#include "Domain/Level/ILevelController.h"
#include "Domain/Level/ILevelWaveController.h"
#include "Domain/SkillChoice/ISkillChoiceController.h"
#include "engine/Engine.h"
#include "rx/Disposable.h"
#include "rx/Subject.h"
#include "system/Random.h"
#include "tasks/PlayerLoop.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Kavo::Ringfort::Autoplay {

struct AutoplaySettings {
    std::uint64_t seed = 1;
    // Engine seconds between two taps.
    float tapIntervalSeconds = 0.3f;
    // Engine seconds a pop-up is looked at before its button is pressed, once it takes input.
    float reactionSeconds = 0.25f;
    // Names of buttons pressed whenever they are shown and take input (the terms' accept button).
    std::vector<std::string> acceptButtonNames;
    // After this many level results the bot asks the application to quit (0: never).
    std::int32_t levelsToPlay = 0;
    // Where each level's line goes; null: standard output (and the log).
    std::function<void(const std::string&)> output;
    // Where a click at a screen point (pixels from the bottom-left) goes; null: straight into the
    // engine's input. A window session sends it through the window's own events.
    std::function<void(engine::Vector2)> click;
};

// How the bot finds the battle's models; each is asked once a frame and may give null (the
// start-up has not bound it yet, or it was rebuilt).
struct AutoplayModels {
    std::function<sys::Ref<Level::ILevelController>()> level;
    std::function<sys::Ref<Level::ILevelWaveController>()> waves;
    std::function<sys::Ref<SkillChoice::ISkillChoiceController>()> skillChoice;

    // The models bound in the runner's current container (a retry's new container included).
    static AutoplayModels FromRunner(std::weak_ptr<Bootstrap::BootstrapRunner> runner);
};

class AutoplayBot final : public sys::Object {
public:
    AutoplayBot(engine::Engine& engine, AutoplayModels models, AutoplaySettings settings);
    ~AutoplayBot() override;
    AutoplayBot(const AutoplayBot&) = delete;
    AutoplayBot& operator=(const AutoplayBot&) = delete;

    // Starts playing at the engine's update point of each frame; Stop ends it.
    void Start();
    void Stop();

    const std::vector<LevelRunResult>& Results() const { return results_; }
    sys::Ref<rx::IObservable<LevelRunResult>> OnLevelFinished() const { return onLevelFinished_; }
    std::int32_t TotalTaps() const { return totalTaps_; }

    // The skill the policy takes among `offers`: a hero's item before projectiles before stat
    // skills, the heal barrier only when the player is below half health; ties by the seeded draw.
    std::size_t PickOffer(const std::vector<sys::Ref<Skills::SkillConfig>>& offers,
                          float playerHealthFraction);

private:
    struct Tracked {
        sys::Ref<Level::ILevelController> level;
        sys::Ref<Level::ILevelWaveController> waves;
        sys::Ref<SkillChoice::ISkillChoiceController> choice;
    };

    void Frame();
    void Follow();
    void BeginLevel();
    void EndLevel();
    bool PressAcceptButtons();
    bool PressContinue();
    bool ChooseSkill();
    bool TapEnemy();
    void Click(engine::Vector2 screenPoint);
    double Now() const;
    float PlayerHealthFraction() const;

    engine::Engine& engine_;
    AutoplayModels models_;
    AutoplaySettings settings_;
    sys::Random random_;
    tasks::LoopCallbackToken token_;
    bool started_ = false;

    Tracked tracked_;
    rx::CompositeDisposable levelSubscriptions_;
    rx::CompositeDisposable waveSubscriptions_;
    rx::CompositeDisposable choiceSubscriptions_;

    bool inLevel_ = false;
    LevelRunResult current_;
    double levelStart_ = 0.0;
    std::vector<LevelRunResult> results_;
    sys::Ref<rx::Subject<LevelRunResult>> onLevelFinished_ = sys::MakeRef<rx::Subject<LevelRunResult>>();
    std::int32_t totalTaps_ = 0;

    double lastTap_ = -1e9;
    // When the pop-up button now looked at first took input (negative: none is).
    double choiceOpenSince_ = -1.0;
    double continueSince_ = -1.0;
    double popUpMissingSince_ = -1.0;
    bool popUpMissingReported_ = false;
    // A click waits for its frame: nothing more is pressed until it has landed.
    std::int64_t clickFrame_ = -1;
};

} // namespace Kavo::Ringfort::Autoplay
