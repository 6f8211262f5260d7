// Small stand-ins for the battle's collaborators in model tests.
#pragma once

#include "Domain/Health/HealthController.h"
#include "Domain/Level/ILevelController.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

namespace battletest {

using namespace Kavo::Ringfort;

// A level that is running (or not) with a player of the given health; nothing else.
class FakeLevel final : public Level::ILevelController {
public:
    // The health is a real HealthController, not a fake, so damage, clamping and death behave as
    // they do in play. PlayerHealth() hands out this same object, and a test can read it directly
    // through `health`.
    explicit FakeLevel(float playerHealth = 100.0f)
        : health(sys::MakeRef<Health::HealthController>(playerHealth)) {}

    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsLevelActive() const override { return active; }
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> CurrentLevel() const override { return level; }
    sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<Level::LevelConfig>>>
    CurrentLevelConfig() const override {
        return config;
    }
    sys::Ref<rx::IObservable<rx::Unit>> OnLevelStarted() override { return started; }
    sys::Ref<rx::IObservable<rx::Unit>> OnLevelEnded() override { return ended; }
    // Equal to the starting value of `level`, so the fake begins on its last level.
    std::int32_t MaxLevel() const override { return 1; }
    sys::Ref<Health::IHealthController> PlayerHealth() const override { return health; }
    // Starting a level changes nothing here: `active`, `level` and `config` keep their values and
    // `started` does not fire. A test that needs those effects sets the properties and raises the
    // subjects itself.
    void StartLevel(std::int32_t) override {}
    // Only counted. The level stays active after a win until a test sets `active` to false.
    void OnPlayerWon() override { ++wins; }

    // True from the start, so enemies act without any StartLevel call. The getters return these
    // same objects through read-only interfaces, so a SetValue by the test is what the code under
    // test sees.
    sys::Ref<rx::ReactiveProperty<bool>> active = sys::MakeRef<rx::ReactiveProperty<bool>>(true);
    sys::Ref<rx::ReactiveProperty<std::int32_t>> level = sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(1);
    // Holds an empty LevelConfig rather than null, so code that reads the current config has an
    // object to look at.
    sys::Ref<rx::ReactiveProperty<sys::Ref<Level::LevelConfig>>> config =
        sys::MakeRef<rx::ReactiveProperty<sys::Ref<Level::LevelConfig>>>(sys::MakeRef<Level::LevelConfig>());
    sys::Ref<rx::Subject<rx::Unit>> started = sys::MakeRef<rx::Subject<rx::Unit>>();
    sys::Ref<rx::Subject<rx::Unit>> ended = sys::MakeRef<rx::Subject<rx::Unit>>();
    sys::Ref<Health::HealthController> health;
    int wins = 0;
};

} // namespace battletest

#include "Domain/Attacks/AttacksController.h"
#include "Domain/Enemies/Enemy.h"
#include "Domain/Enemies/EnemyFactory.h"
#include "Domain/SkillChoice/ISkillChoiceController.h"
#include "Domain/Skills/SkillFactoryConstructionArgs.h"
#include "Factories/IFactory.h"
#include "SceneManagement/ISceneLoader.h"
#include "Ticks/Runtime/CompositeTickable.h"
#include "Ticks/Runtime/ITickProvider.h"

#include <functional>
#include <map>
#include <string>

namespace battletest {

// Counts load and unload requests, and passes them on to a test's hooks when it sets them.
class FakeLoader final : public Kavo::SceneManagement::ISceneLoader {
public:
    // The scene name is ignored. The count goes up before the hook runs, so a hook that reads
    // `loads` already finds its own call included: 1 during the first load.
    void Load(const std::string& = "") override {
        ++loads;
        if (onLoad) {
            onLoad();
        }
    }
    void Unload() override {
        ++unloads;
        // Calling an empty std::function throws std::bad_function_call, so an unset hook has to be
        // skipped.
        if (onUnload) {
            onUnload();
        }
    }
    // There is no scene behind this loader. Code that uses the result has to cope with null.
    sys::Ref<Kavo::SceneManagement::IScene> Scene() const override { return nullptr; }
    int loads = 0;
    int unloads = 0;
    std::function<void()> onLoad;
    std::function<void()> onUnload;
};

// Records the choices asked for; a test makes the choices.
class FakeSkillChoice final : public SkillChoice::ISkillChoiceController {
public:
    const sys::Ref<Heroes::IHero>& CurrentSkillChoiceHero() const override { return hero; }
    const std::vector<sys::Ref<Skills::SkillConfig>>& CurrentChoices() const override { return choices; }
    sys::Ref<rx::IObservable<SkillChoice::SkillChosenEvent>> OnChosen() override { return chosen; }
    sys::Ref<rx::IObservable<rx::Unit>> OnChoiceStarted() override { return started; }
    // Stays false even after StartSkillChoice, since a request is only counted here and opens
    // nothing.
    bool IsActive() const override { return false; }
    // The two overloads keep separate counts, so a test can tell a general request from one made
    // for a certain hero. Neither fills `choices` nor raises `started`.
    void StartSkillChoice() override { ++generalRequests; }
    void StartSkillChoice(const sys::Ref<Heroes::IHero>&) override { ++heroRequests; }
    // Accepts any config and index without looking at `choices`, and reports the choice through
    // `chosen` with a null hero. A test that needs a hero in the event has to raise `chosen`
    // itself.
    bool TryChooseSkill(const sys::Ref<Skills::SkillConfig>& config, std::int32_t index) override {
        chosen->OnNext({config, nullptr, index});
        return true;
    }

    sys::Ref<Heroes::IHero> hero;
    std::vector<sys::Ref<Skills::SkillConfig>> choices;
    sys::Ref<rx::Subject<SkillChoice::SkillChosenEvent>> chosen =
        sys::MakeRef<rx::Subject<SkillChoice::SkillChosenEvent>>();
    sys::Ref<rx::Subject<rx::Unit>> started = sys::MakeRef<rx::Subject<rx::Unit>>();
    int generalRequests = 0;
    int heroRequests = 0;
};

// Ticks the battle by hand.
class FakeTickProvider final : public Kavo::Ticks::ITickProvider {
public:
    sys::Ref<rx::IObservable<float>> OnTick() override { return ticks; }
    // A test pushes a delta with OnNext here, and it reaches whoever subscribed through OnTick().
    sys::Ref<rx::Subject<float>> ticks = sys::MakeRef<rx::Subject<float>>();
};

// Builds real enemies over the given collaborators, as the container's factory does.
class TestEnemyFactory final
    : public Kavo::Factories::IFactory<Enemies::EnemyFactoryConstructionArgs, Enemies::IEnemy> {
public:
    // For callers that do not want the disposal handle: it forwards to the overload below and
    // drops `end`. The enemy is built, initialised and recorded in the same way.
    sys::Ref<Enemies::IEnemy> Create(const Enemies::EnemyFactoryConstructionArgs& args) override {
        sys::Ref<rx::IDisposable> end;
        return Create(args, end);
    }
    sys::Ref<Enemies::IEnemy> Create(const Enemies::EnemyFactoryConstructionArgs& args,
                                     sys::Ref<rx::IDisposable>& end) override {
        // An id without an entry in `configs` makes at() throw std::out_of_range before anything
        // is built or recorded. The clock lambda captures this factory and reads `now` at each
        // call, so later changes reach enemies already made, and the factory has to outlive them.
        auto enemy = sys::MakeRef<Enemies::Enemy>(configs.at(args.Id), args.Position, level, attacks,
                                                  tickables, [this] { return now; });
        enemy->Initialize();
        // The handle and the returned enemy are the same object, so disposing `end` disposes the
        // enemy.
        end = enemy;
        // Recorded last, so a creation that throws leaves no entry, and the entries stand in order
        // of creation.
        created.push_back(args);
        return enemy;
    }

    std::map<std::string, sys::Ref<Enemies::EnemyConfig>> configs;
    // This and the next two start out null. A test sets them before the first Create, because they
    // are passed to each enemy as they are at that moment.
    sys::Ref<Level::ILevelController> level;
    sys::Ref<Attacks::IAttacksController> attacks;
    sys::Ref<Kavo::Ticks::CompositeTickable> tickables;
    std::vector<Enemies::EnemyFactoryConstructionArgs> created;
    float now = 0.0f;
};

} // namespace battletest

namespace battletest {

// A skill config of kind T with its id as its name.
template <class T> sys::Ref<T> Skill(const std::string& id, std::int32_t weight) {
    // T needs a default constructor and these three fields. The result keeps its concrete type, so
    // a test can go on to fill in the fields peculiar to that kind of skill.
    auto config = sys::MakeRef<T>();
    config->Id = id;
    config->DisplayName = id;
    config->Weight = weight;
    return config;
}

// A hero with nothing but a config.
class FakeHero final : public Heroes::IHero {
public:
    const sys::Ref<Heroes::HeroConfig>& Config() const override { return config; }
    sys::Ref<rx::IReadOnlyReactiveProperty<engine::Vector2>> Position() const override { return position; }
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> CurrentLevel() const override { return level; }
    const std::vector<sys::Ref<Skills::ISkillController>>& ActiveSkills() const override { return skills; }
    const Heroes::StatMap& Stats() const override { return stats; }

    // The config is an empty object, not null, and the hero starts at level 1 with no skills and
    // no stats. A test fills in what it needs through these public fields.
    sys::Ref<Heroes::HeroConfig> config = sys::MakeRef<Heroes::HeroConfig>();
    sys::Ref<rx::ReactiveProperty<engine::Vector2>> position =
        sys::MakeRef<rx::ReactiveProperty<engine::Vector2>>();
    sys::Ref<rx::ReactiveProperty<std::int32_t>> level = sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(1);
    std::vector<sys::Ref<Skills::ISkillController>> skills;
    Heroes::StatMap stats;
};

} // namespace battletest
