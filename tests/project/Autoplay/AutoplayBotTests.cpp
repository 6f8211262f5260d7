/*
 * Plays whole battles with the autoplay bot in a small made-up game and checks that they finish,
 * log no errors and repeat exactly for the same seed. SmallGame supplies the configs, BattleRig
 * holds the battle's controllers, and the builders below create the scene and the pop-ups that the
 * bot acts on. Play wires these together, steps the engine at a fixed rate and returns the lines
 * the bot wrote. Two shorter tests call the bot's choice of offers and the formatting of a result
 * line directly, without a battle.
 */
#include "../Domain/BattleRig.h"
#include "Autoplay/AutoplayBot.h"
#include "Presentation/Battle/BattlePopUpViews.h"
#include "Presentation/Battle/EnemyPresenters.h"
#include "Presentation/Battle/HealthPresenter.h"
#include "Presentation/Battle/HeroPresenters.h"
#include "Presentation/Battle/LevelLostPopUpPresenter.h"
#include "Presentation/Battle/LevelWonPopUpPresenter.h"
#include "SceneManagement/SceneRoot.h"
#include "engine/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Physics2DRaycaster.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using namespace Kavo::Ringfort;
using namespace Kavo::Ringfort::Presentation;
using namespace battletest;
using Kavo::Inventory::SerializableInventoryItemCollection;
using Kavo::SceneManagement::ISceneLoader;

// A small level of three waves: grunts and brutes that walk down and hit the player, two heroes to
// recruit (their shots do no damage here, so taps carry the battle), stat skills and a barrier.
struct SmallGame {
    SmallGame() {
        for (const char* hero : {"gunner", "flamer"}) {
            auto item = Skill<Skills::ItemRewardSkillConfig>(hero, 10);
            // The text becomes "gunner:1" or "flamer:1", an item id and an amount split at the
            // colon. The id matches the hero config added further down, so the two must be renamed
            // together.
            item->Reward =
                SerializableInventoryItemCollection::Parse("", std::string(hero) + ":1", "", "", ':', '|');
            skills.set(hero, item);
        }
        auto gunnerShot = Skill<Skills::GunnerProjectileSkillConfig>("GunnerProjectileSkill", 0);
        gunnerShot->AttacksPerSecond = 2.0f;
        gunnerShot->ProjectileMovementSpeed = 10.0f;
        gunnerShot->ProjectileDamage = 5.0f;
        gunnerShot->MaxTravelDistance = 20.0f;
        skills.set(gunnerShot->Id, gunnerShot);
        auto flamerShot = Skill<Skills::FlamerProjectileSkillConfig>("FlamerProjectileSkill", 0);
        flamerShot->AttacksPerSecond = 1.0f;
        flamerShot->ProjectileDamage = 8.0f;
        skills.set(flamerShot->Id, flamerShot);
        auto power = Skill<Skills::HeroStatProcessingSkillConfig>("power", 5);
        power->LevelConfigs = {{}, {5, {}}, {5, {}}, {5, {}}};
        skills.set(power->Id, power);
        auto barrier = Skill<Skills::HealBarrierSkillConfig>("barrier", 5);
        // Both values are written as fractions of one, 0.3 and 0.8, not as 30 and 80.
        barrier->HealAmountAsPercentageOfMaxHealth = 0.3f;
        barrier->HealthPercentageToBeAvailable = 0.8f;
        skills.set(barrier->Id, barrier);

        for (const char* id : {"gunner", "flamer"}) {
            auto hero = sys::MakeRef<Heroes::HeroConfig>();
            hero->Id = id;
            hero->DisplayName = id;
            // The id is a plain character pointer, so it is turned into a string first; comparing
            // the pointers would not compare the text.
            hero->DefaultEnabledSkillIds = {std::string(id) == "gunner" ? "GunnerProjectileSkill"
                                                                        : "FlamerProjectileSkill"};
            hero->LevelUpSkillIds = {"power"};
            hero->LevelConfigs = {{0.0f}, {4.0f}, {10.0f}};
            heroes.set(id, hero);
        }

        // id, health, speed, attacks per second, damage, experience paid
        AddEnemy("grunt", 20, 1.5f, 1.0f, 4.0f, 1);
        AddEnemy("brute", 50, 0.8f, 0.5f, 10.0f, 2);

        auto level = sys::MakeRef<Level::LevelConfig>();
        level->PlayerHealth = 60;
        level->PlayerTapDamage = 10.0f;
        level->GeneralSkillChoiceIds = {"gunner", "flamer", "power", "barrier"};
        // An empty entry comes first, so the three real waves sit at indexes 1 to 3.
        level->WaveConfigs.push_back({});
        // Each wave has a larger total than the one before it, while the two enemy kinds and the
        // delay range stay the same.
        for (std::int32_t worth : {6, 10, 14}) {
            Level::WaveConfig wave;
            wave.TotalSpawnWorth = worth;
            wave.DelayBetweenSpawnsSecondRange[0] = 0.4f;
            wave.DelayBetweenSpawnsSecondRange[1] = 1.6f;
            wave.SpawnableEnemies = {{"grunt", 3, 1, {-4.0f, 4.0f}, {7.0f, 9.0f}},
                                     {"brute", 1, 3, {-3.0f, 3.0f}, {7.0f, 9.0f}}};
            level->WaveConfigs.push_back(wave);
        }
        levels = {level};
    }
    void AddEnemy(const std::string& id, std::int32_t health, float speed, float attacksPerSecond,
                  float damage, int experience) {
        auto enemy = sys::MakeRef<Enemies::EnemyConfig>();
        enemy->Id = id;
        enemy->Health = health;
        enemy->MovementSpeed = speed;
        // The same for both enemy kinds; they differ in health, speed, attack rate, damage and
        // reward.
        enemy->AttackRange = -6.0f;
        enemy->AttacksPerSecond = attacksPerSecond;
        enemy->Damage = damage;
        // Gives "hero-experience:1" for a grunt and "hero-experience:2" for a brute, in the same
        // format as the hero rewards.
        enemy->KillReward = SerializableInventoryItemCollection::Parse(
            "", "hero-experience:" + std::to_string(experience), "", "", ':', '|');
        enemies.set(id, enemy);
    }

    BattleRig::SkillConfigs skills;
    sys::OrderedMap<std::string, sys::Ref<Heroes::HeroConfig>> heroes;
    sys::OrderedMap<std::string, sys::Ref<Enemies::EnemyConfig>> enemies;
    std::vector<sys::Ref<Level::LevelConfig>> levels;
};

// Loads and unloads an engine scene additively, once per request that changes its state.
class AdditiveSceneLoader final : public ISceneLoader {
public:
    AdditiveSceneLoader(engine::Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}
    void Load(const std::string& = "") override {
        // The flag follows what was asked for, not whether the scene has finished loading. It is
        // set before the request, so a second Load in a row does not add a second copy of the
        // scene.
        if (!wanted_) {
            wanted_ = true;
            engine_.Scenes().LoadScene(name_, engine::LoadSceneMode::Additive);
        }
    }
    void Unload() override {
        if (wanted_) {
            // Cleared before the unload has finished, as nothing waits for it here. A Load that
            // follows is therefore passed on to the engine, and a repeated Unload does nothing.
            wanted_ = false;
            engine_.Scenes().UnloadSceneAsync(name_).Forget();
        }
    }
    // This loader gives out no scene handle, so callers must cope with null.
    sys::Ref<Kavo::SceneManagement::IScene> Scene() const override { return nullptr; }

private:
    // Held by reference, so the engine has to outlive the loader.
    engine::Engine& engine_;
    std::string name_;
    bool wanted_ = false;
};

struct RunOutcome {
    // One line per finished level, in the order played. Fewer lines than levels asked for means
    // that the time limit was reached first.
    std::vector<std::string> lines;
    double simulatedSeconds = 0.0;
    std::size_t exceptions = 0;
    std::size_t errors = 0;
    std::int32_t taps = 0;
};

// The game scene as a player sees it: a camera that passes taps to the enemies' colliders, a pool
// of enemy presenters with their tap buttons, and the wave counter.
void BuildGameScene(BattleRig& rig) {
    auto cameraObject = engine::GameObject::Create("Camera");
    cameraObject->AddComponent<Kavo::SceneManagement::SceneRoot>();
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(10.0f);
    cameraObject->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject->AddComponent<engine::Physics2DRaycaster>();

    auto enemiesRoot = engine::GameObject::Create("Enemies");
    // Kept inactive while the pool is built and switched on at the end of the block, so that
    // whatever runs on activation finds its fields and models already set.
    enemiesRoot->SetActive(false);
    auto collection = enemiesRoot->AddComponent<EnemyCollectionPresenter>();
    // Six presenters are made up front and handed to the collection, which has to show the enemies
    // of a wave with these objects.
    for (int i = 0; i < 6; ++i) {
        auto object = engine::GameObject::Create("Enemy", enemiesRoot->GetTransform());
        auto presenter = object->AddComponent<EnemyPresenter>();
        presenter->rigidBody = object->AddComponent<engine::Rigidbody2D>();
        presenter->rigidBody->SetBodyType(engine::physics2d::BodyType::Kinematic);
        auto collider = object->AddComponent<engine::CircleCollider2D>();
        collider->SetRadius(0.8f);
        // A trigger on a kinematic body takes no part in physical pushes, so enemies can overlap
        // while their colliders are still there for taps.
        collider->SetIsTrigger(true);
        auto visuals = engine::GameObject::Create("Visuals", object->GetTransform());
        presenter->visuals = visuals->GetTransform();
        auto shadow = engine::GameObject::Create("Shadow", object->GetTransform());
        presenter->shadowSprite = shadow->AddComponent<engine::SpriteRenderer>();
        auto bar = engine::GameObject::Create("Health", object->GetTransform());
        presenter->healthPresenter = bar->AddComponent<HealthPresenter>();
        presenter->tapButton = object->AddComponent<engine::Button>();
        // Both controllers are set on each presenter separately; the wave controller goes to the
        // collection, after the pool is full.
        presenter->attacksController->Set(sys::Ref<Attacks::IAttacksController>(rig.attacks));
        presenter->levelController->Set(sys::Ref<Level::ILevelController>(rig.level));
        collection->enemyPresenters.push_back(presenter);
    }
    collection->Model()->Set(sys::Ref<Level::ILevelWaveController>(rig.waves));
    enemiesRoot->SetActive(true);

    auto hud = BattlePopUpViews::OverlayCanvas("Hud", 0);
    BattlePopUpViews::BuildWaveProgress(hud)->Model()->Set(sys::Ref<Level::ILevelWaveController>(rig.waves));
}

template <class P>
void RegisterResultPopUp(engine::Engine& engine, const std::string& name,
                         const sys::Ref<ISceneLoader>& loader, BattleRig& rig) {
    // The function stored here runs when the scene is loaded, long after this call has returned.
    // The loader is therefore captured by value, while the rig is captured by reference and must
    // live as long as scenes can still be loaded.
    engine.Scenes().Register(name, [loader, &rig](engine::Scene&) {
        auto screen = BattlePopUpViews::OverlayCanvas("ResultPopUp", 50);
        screen->AddComponent<Kavo::SceneManagement::SceneRoot>();
        screen->SetActive(false);
        auto presenter = screen->AddComponent<P>();
        BattlePopUpViews::BuildLevelResultPopUp(screen, presenter, "Result", "Continue");
        // The presenter gets the same loader that opened the pop-up, so it can ask for its own
        // scene to be unloaded. No unload callback is set on the rig for the result pop-ups.
        presenter->sceneLoader->Set(loader);
        presenter->Model()->Set(sys::Ref<Level::ILevelController>(rig.level));
        screen->SetActive(true);
    });
}

RunOutcome Play(std::uint64_t seed, std::size_t levels, double capSeconds) {
    // Locals are destroyed in reverse order, so the log capture and the temporary directory are
    // created before the engine and outlive it.
    testsupport::LogCapture log;
    testsupport::TempDir dir;
    engine::EngineOptions options;
    options.persistentDataPath = dir.Path();
    // Points into the temporary directory, where this function puts no assets, so a run does not
    // depend on asset files of the machine.
    options.assetsRoot = dir.Path() + "/assets";
    engine::Engine engine(options);
    engine.App().SetScreenSize(720, 1280);
    // A generator of its own for engine-wide randomness, with seed + 1000. Visual effects can then
    // draw as many numbers as they like without shifting the battle's sequence. The scope keeps it
    // in place until this function returns.
    sys::Random presentationRandom(static_cast<std::int32_t>(seed) + 1000);
    engine::Random::Scope randomScope(presentationRandom);

    SmallGame game;
    BattleRig rig(game.levels, game.skills, game.heroes, game.enemies);
    // Replaced before the level is initialised, so the battle draws its numbers from the seed from
    // the start.
    rig.random = sys::Random(static_cast<std::int32_t>(seed));

    engine.Scenes().CreateScene("s_Game");
    BuildGameScene(rig);

    auto won = sys::MakeRef<AdditiveSceneLoader>(engine, "s_GameWonPopup");
    auto lost = sys::MakeRef<AdditiveSceneLoader>(engine, "s_GameLostPopup");
    auto choice = sys::MakeRef<AdditiveSceneLoader>(engine, "s_SkillChoicePopUp");
    // The rig's own loaders load no scene; these callbacks pass their requests on to the engine.
    // The scene names must match those registered below, and the registration must be done before
    // a battle asks for a pop-up.
    rig.won->onLoad = [won] { won->Load(); };
    rig.lost->onLoad = [lost] { lost->Load(); };
    rig.popUp->onLoad = [choice] { choice->Load(); };
    rig.popUp->onUnload = [choice] { choice->Unload(); };
    RegisterResultPopUp<LevelWonPopUpPresenter>(engine, "s_GameWonPopup", won, rig);
    RegisterResultPopUp<LevelLostPopUpPresenter>(engine, "s_GameLostPopup", lost, rig);
    engine.Scenes().Register("s_SkillChoicePopUp", [choice, &rig](engine::Scene&) {
        auto screen = BattlePopUpViews::OverlayCanvas("SkillChoice", 40);
        screen->AddComponent<Kavo::SceneManagement::SceneRoot>();
        // Set up while inactive and activated last, as with the enemies: the view, the loader and
        // the choice controller have to be in place first.
        screen->SetActive(false);
        auto view = BattlePopUpViews::BuildSkillChoicePopUp(screen);
        auto heroName = view.heroPanel->AddComponent<HeroConfigPresenter>();
        view.presenter->heroConfigPresenter = heroName;
        view.presenter->skillChoiceSceneLoader->Set(sys::Ref<ISceneLoader>(choice));
        view.presenter->Model()->Set(sys::Ref<SkillChoice::ISkillChoiceController>(rig.choice));
        // The entries take the controller one by one; setting it on the presenter alone would
        // leave them without it.
        for (const auto& entry : view.entries) {
            entry.entry->choiceController->Set(sys::Ref<SkillChoice::ISkillChoiceController>(rig.choice));
        }
        screen->SetActive(true);
    });

    // The battle's clock follows the engine's frames, as the tick provider does.
    auto ticking = engine.Loop().AddCallback(tasks::PlayerLoopTiming::Update,
                                             [&engine, &rig] { rig.Frame(engine.GetTime().DeltaTime()); });

    RunOutcome outcome;
    Autoplay::AutoplaySettings settings;
    settings.seed = seed;
    // The bot's output is the measure of progress: the loop below counts these lines to know when
    // enough levels are over.
    settings.output = [&outcome](const std::string& line) { outcome.lines.push_back(line); };
    // The bot receives functions that return the controllers, not the controllers themselves, so
    // it can ask for them when needed.
    Autoplay::AutoplayModels models{
        [&rig] { return sys::Ref<Level::ILevelController>(rig.level); },
        [&rig] { return sys::Ref<Level::ILevelWaveController>(rig.waves); },
        [&rig] { return sys::Ref<SkillChoice::ISkillChoiceController>(rig.choice); }};
    Autoplay::AutoplayBot bot(engine, models, settings);
    // The bot starts before the level is initialised, so it is already running when the first
    // level begins.
    bot.Start();
    rig.level->LateInitialize();

    // A fixed step of 1/60 s keeps a run independent of the machine's speed, which the comparison
    // of two runs relies on. The limit counts simulated seconds: at normal time scale, 900 of them
    // are 54000 steps.
    while (outcome.lines.size() < levels && engine.GetTime().ScaledTime() < capSeconds) {
        engine.Step(1.0 / 60.0);
    }
    outcome.simulatedSeconds = engine.GetTime().ScaledTime();
    outcome.taps = bot.TotalTaps();
    // The bot and the battle's clock are stopped while the engine and the rig still exist, since
    // both refer to them.
    bot.Stop();
    ticking.Dispose();
    outcome.exceptions = log->Count(sys::LogLevel::Exception);
    outcome.errors = log->Count(sys::LogLevel::Error);
    return outcome;
}

// Turns a run into one string, so that two runs can be compared whole and also stored in a set.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) {
        all += line + "\n";
    }
    return all;
}

TEST(AutoplayBotTest, EachSeedPlaysItsLevelsToAnEndAndTheSameSeedPlaysTheSame) {
    constexpr double Cap = 900.0;
    std::set<std::string> distinct;
    // Five seeds with two runs each, so ten runs of two levels.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        const auto first = Play(seed, 2, Cap);
        // An assert and not an expectation: without both lines the later comparisons would say
        // nothing useful.
        ASSERT_EQ(first.lines.size(), 2u) << "seed " << seed << " did not finish within " << Cap << " s";
        EXPECT_EQ(first.exceptions, 0u) << seed;
        EXPECT_EQ(first.errors, 0u) << seed;
        EXPECT_GT(first.taps, 0) << seed;
        for (const auto& line : first.lines) {
            EXPECT_TRUE(line.find(": won,") != std::string::npos || line.find(": lost,") != std::string::npos)
                << line;
        }
        const auto again = Play(seed, 2, Cap);
        // The lines hold the result, wave, time, kills, taps and skills, so a difference in one of
        // these between the two runs shows up here.
        EXPECT_EQ(Joined(again.lines), Joined(first.lines)) << seed;
        distinct.insert(Joined(first.lines));
    }
    // Guards against a seed that has no effect: such runs would pass the equality check above but
    // all give the same text.
    EXPECT_GT(distinct.size(), 1u);
}

TEST(AutoplayBotTest, ThePolicyTakesAHeroBeforeAShotBeforeAStatAndTheBarrierOnlyWhenHurt) {
    engine::Engine engine;
    // The models are empty and the bot is never started. That is enough here, because the choice
    // is tested through the offers and the health passed in.
    Autoplay::AutoplayBot bot(engine, {}, {});
    auto hero = Skill<Skills::ItemRewardSkillConfig>("hero", 1);
    auto shot = Skill<Skills::GunnerProjectileSkillConfig>("shot", 1);
    auto stat = Skill<Skills::HeroStatProcessingSkillConfig>("stat", 1);
    auto barrier = Skill<Skills::HealBarrierSkillConfig>("barrier", 1);
    // The result is an index into the offered list, here the hero in the last place. The second
    // argument is the player's health as a fraction, 1 being unhurt.
    EXPECT_EQ(bot.PickOffer({stat, shot, hero}, 1.0f), 2u);
    EXPECT_EQ(bot.PickOffer({stat, shot, barrier}, 1.0f), 1u);
    // At full health even a plain stat is preferred, although the barrier is offered first.
    EXPECT_EQ(bot.PickOffer({barrier, stat}, 1.0f), 1u);
    // At 0.3 health the order turns round and the barrier comes before the hero.
    EXPECT_EQ(bot.PickOffer({stat, hero, barrier}, 0.3f), 2u);
}

TEST(AutoplayBotTest, ALevelLineReadsTheSameInEveryCulture) {
    // The time has two decimals on purpose: 62.44 must be printed as 62.4, with a point and not a
    // comma.
    Autoplay::LevelRunResult result{2, true, 3, 3, 62.44, 41, 198, {"gunner", "power"}};
    EXPECT_EQ(result.ToLine(), "level 2: won, wave 3/3, 62.4 s, 41 kills, 198 taps, skills: gunner, power");
    // An empty skill list must print a word, so that the line does not end after the colon.
    result.Skills.clear();
    result.Won = false;
    EXPECT_EQ(result.ToLine(), "level 2: lost, wave 3/3, 62.4 s, 41 kills, 198 taps, skills: none");
}

} // namespace
