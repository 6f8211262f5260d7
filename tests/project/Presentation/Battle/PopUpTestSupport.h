// A headless engine with an 800 x 600 screen whose scene has a scene root, and stand-ins for the
// level, the waves and a queue of skill choices that follows the controller's ordering.
#pragma once

#include "Domain/Level/ILevelWaveController.h"
#include "Domain/SkillChoice/ISkillChoiceController.h"
#include "Presentation/Battle/BattlePopUpViews.h"
#include "SceneManagement/ISceneLoader.h"
#include "SceneManagement/SceneRoot.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "support/TestSupport.h"

#include <deque>
#include <gtest/gtest.h>

namespace popuptests {

using namespace Kavo::Ringfort;

// Counts the calls and does nothing else: no scene is loaded or removed, so tests can press on
// after an unload was asked for.
class CountingLoader final : public Kavo::SceneManagement::ISceneLoader {
public:
    void Load(const std::string& = "") override { ++loads; }
    void Unload() override { ++unloads; }
    sys::Ref<Kavo::SceneManagement::IScene> Scene() const override { return nullptr; }
    int loads = 0;
    int unloads = 0;
};

// Holds its wave data in public fields that tests set directly. Setting wave notifies subscribers;
// setting maxWave does not.
class StubWaves final : public Level::ILevelWaveController {
public:
    sys::Ref<rx::IReadOnlyReactiveCollection<sys::Ref<Enemies::IEnemy>>> ActiveEnemies() const override {
        return enemies;
    }
    const std::vector<sys::Ref<Skills::ISkillController>>& ActiveGeneralSkills() const override {
        return skills;
    }
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> CurrentWave() const override { return wave; }
    std::int32_t MaxWave() const override { return maxWave; }

    sys::Ref<rx::ReactiveCollection<sys::Ref<Enemies::IEnemy>>> enemies =
        sys::MakeRef<rx::ReactiveCollection<sys::Ref<Enemies::IEnemy>>>();
    std::vector<sys::Ref<Skills::ISkillController>> skills;
    sys::Ref<rx::ReactiveProperty<std::int32_t>> wave = sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(0);
    std::int32_t maxWave = 0;
};

// Choices are queued with Queue; choosing shows the next at once (raising the choice before it) or,
// after the last, closes and then raises the choice, as the skill choice controller does.
class QueuedChoices final : public SkillChoice::ISkillChoiceController {
public:
    // A null hero stands for a general choice, which belongs to no hero.
    struct Choice {
        sys::Ref<Heroes::IHero> hero;
        std::vector<sys::Ref<Skills::SkillConfig>> offers;
    };

    const sys::Ref<Heroes::IHero>& CurrentSkillChoiceHero() const override { return hero; }
    const std::vector<sys::Ref<Skills::SkillConfig>>& CurrentChoices() const override { return offers; }
    sys::Ref<rx::IObservable<SkillChoice::SkillChosenEvent>> OnChosen() override { return chosen; }
    sys::Ref<rx::IObservable<rx::Unit>> OnChoiceStarted() override { return started; }
    bool IsActive() const override { return active; }
    // Both starts do nothing, because choices enter through Queue alone.
    void StartSkillChoice() override {}
    void StartSkillChoice(const sys::Ref<Heroes::IHero>&) override {}
    // Accepts whatever config it is given and counts each call, so choicesMade tells whether a
    // click got through.
    bool TryChooseSkill(const sys::Ref<Skills::SkillConfig>& config, std::int32_t index) override {
        ++choicesMade;
        // Kept aside because closing sets hero to null before the event is raised, and the event
        // must still name the hero who chose.
        const auto by = hero;
        offers.clear();
        // Listeners of the event can tell the two cases apart by IsActive: true with another
        // choice waiting, false after the last.
        if (!queue.empty()) {
            chosen->OnNext({config, by, index});
            ShowNext();
        } else {
            active = false;
            hero = nullptr;
            chosen->OnNext({config, by, index});
        }
        return true;
    }

    void Queue(Choice choice) {
        queue.push_back(std::move(choice));
        // With no choice open, the new one is shown at once; otherwise it waits for
        // TryChooseSkill. Of two choices queued in a row, the first is on show and the second
        // waits.
        if (!active) {
            ShowNext();
        }
    }

    sys::Ref<Heroes::IHero> hero;
    std::vector<sys::Ref<Skills::SkillConfig>> offers;
    std::deque<Choice> queue;
    bool active = false;
    int choicesMade = 0;
    sys::Ref<rx::Subject<SkillChoice::SkillChosenEvent>> chosen =
        sys::MakeRef<rx::Subject<SkillChoice::SkillChosenEvent>>();
    sys::Ref<rx::Subject<rx::Unit>> started = sys::MakeRef<rx::Subject<rx::Unit>>();

private:
    // Needs a queue that is not empty; both callers see to that.
    void ShowNext() {
        auto next = std::move(queue.front());
        queue.pop_front();
        hero = next.hero;
        offers = next.offers;
        active = true;
        // Raised last, so that listeners already read the new hero, offers and active flag.
        started->OnNext(rx::Unit{});
    }
};

// Base fixture that starts a fresh engine for each test and keeps its data in a temporary
// directory.
struct PopUpTest : ::testing::Test {
    testsupport::LogCapture log;
    testsupport::TempDir dir;
    std::unique_ptr<engine::Engine> engine;
    sys::Ref<engine::GameObject> screen;
    sys::Ref<Kavo::SceneManagement::SceneRoot> root;

    void SetUp() override {
        engine::EngineOptions options;
        options.persistentDataPath = dir.Path();
        options.assetsRoot = dir.Path() + "/assets";
        engine = std::make_unique<engine::Engine>(options);
        engine->App().SetScreenSize(800, 600);
        engine->Scenes().CreateScene("s_PopUpUnderTest");
        screen = Presentation::BattlePopUpViews::OverlayCanvas("Screen", 50);
        root = screen->AddComponent<Kavo::SceneManagement::SceneRoot>();
    }
    void TearDown() override {
        // References to engine objects are let go before the engine itself is destroyed.
        root = nullptr;
        screen = nullptr;
        engine.reset();
    }
    // Frames of engine time.
    void Seconds(double seconds, double delta = 0.05) {
        // Rounds to the nearest frame: 0.15 / 0.05 comes out just under 3 in doubles, and plain
        // truncation would run two frames in place of three.
        const int frames = static_cast<int>(seconds / delta + 0.5);
        for (int i = 0; i < frames; ++i) {
            engine->Step(delta);
        }
    }
};

} // namespace popuptests
