/*
 * Plays levels through the level controller and the wave controller, with fakes for enemies, skill
 * choice and scene loading. Starting a level makes the wave controller begin wave 1, which spends
 * a budget on enemies as the tick stream runs. Kills pay into the inventory, and once a wave has
 * finished spawning and its last enemy is dead the next wave begins, or the level is won. Enemies
 * that reach the player take health until the level is lost. Tests call Build, then
 * LateInitialize, then Tick.
 */
#include "BattleFakes.h"
#include "Domain/Constants/AttackSourceIds.h"
#include "Domain/Level/LevelController.h"
#include "Domain/Level/LevelWaveController.h"
#include "Inventory/Runtime/Items/Collections/InventoryItemCollection.h"
#include "rx/ReactiveProperty.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Kavo::Ringfort;
using namespace battletest;
using Kavo::Inventory::InventoryItemCollection;
using Kavo::Inventory::SerializableInventoryItemCollection;

// A skill that only counts its level-ups.
class CountingSkill final : public Skills::ISkillController, public rx::IDisposable {
public:
    explicit CountingSkill(sys::Ref<Skills::SkillConfig> config) : config_(std::move(config)) {}
    const sys::Ref<Skills::SkillConfig>& Config() const override { return config_; }
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> Level() const override { return level_; }
    std::int32_t MaxLevel() const override { return 5; }
    // Raises the level without looking at MaxLevel.
    void OnLevelUp() override { level_->SetValue(level_->Value() + 1); }
    // Only leaves a mark, so a test can still look at the skill after it was ended.
    void Dispose() override { disposed = true; }
    bool disposed = false;

private:
    sys::Ref<Skills::SkillConfig> config_;
    sys::Ref<rx::ReactiveProperty<std::int32_t>> level_ = sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(1);
};

class TestSkillFactory final
    : public Kavo::Factories::IFactory<Skills::SkillFactoryConstructionArgs, Skills::ISkillController> {
public:
    // Drops the handle that ends the skill; a caller that must end it uses the other overload.
    sys::Ref<Skills::ISkillController> Create(const Skills::SkillFactoryConstructionArgs& args) override {
        sys::Ref<rx::IDisposable> end;
        return Create(args, end);
    }
    // The skill is its own end handle: disposing what comes back in `end` sets the flag on the
    // very object returned.
    sys::Ref<Skills::ISkillController> Create(const Skills::SkillFactoryConstructionArgs& args,
                                              sys::Ref<rx::IDisposable>& end) override {
        // Ids that Build did not enter throw here.
        auto skill = sys::MakeRef<CountingSkill>(configs.at(args.Id));
        end = skill;
        built.push_back(skill);
        return skill;
    }
    std::map<std::string, sys::Ref<Skills::SkillConfig>> configs;
    // Owns every skill made, in order, so they stay readable after the wave controller lets them
    // go.
    std::vector<sys::Ref<CountingSkill>> built;
};

// Waves are numbered from 1, so an empty entry is put in front and the wave number can serve as
// the index.
sys::Ref<Level::LevelConfig> MakeLevel(std::int32_t playerHealth, std::vector<Level::WaveConfig> waves) {
    auto level = sys::MakeRef<Level::LevelConfig>();
    level->PlayerHealth = playerHealth;
    level->PlayerTapDamage = 10.0f;
    level->WaveConfigs.push_back({}); // entry 0 is never played
    for (auto& wave : waves) {
        level->WaveConfigs.push_back(std::move(wave));
    }
    return level;
}

// The worth is the budget that spawned enemies are paid from. Equal delays make the spawn times
// exact, and zero delays bring an enemy on each tick.
Level::WaveConfig Wave(std::int32_t worth, std::vector<Level::SpawnableEnemyConfig> enemies,
                       float minDelay = 0.5f, float maxDelay = 1.0f) {
    Level::WaveConfig wave;
    wave.TotalSpawnWorth = worth;
    wave.DelayBetweenSpawnsSecondRange[0] = minDelay;
    wave.DelayBetweenSpawnsSecondRange[1] = maxDelay;
    wave.SpawnableEnemies = std::move(enemies);
    return wave;
}

// The weight sets how often this enemy is picked compared with the others; the worth is what one
// of them takes from the wave's budget.
Level::SpawnableEnemyConfig Spawnable(const std::string& id, std::int32_t weight, std::int32_t worth) {
    Level::SpawnableEnemyConfig spawnable;
    spawnable.Id = id;
    spawnable.Weight = weight;
    spawnable.Worth = worth;
    return spawnable;
}

struct LevelFlowTest : testing::Test {
    // Has to run before anything else in a test, since level and waves are null until then. Levels
    // are numbered from 1 like waves, so an empty one is put in front: two given levels become 1
    // and 2.
    void Build(std::vector<sys::Ref<Level::LevelConfig>> levels) {
        levels.insert(levels.begin(), sys::MakeRef<Level::LevelConfig>()); // level 0
        for (const char* id : {"small", "big"}) {
            auto config = sys::MakeRef<Enemies::EnemyConfig>();
            config->Id = id;
            config->Health = std::string(id) == "small" ? 10 : 30;
            config->MovementSpeed = 1.0f;
            config->AttackRange = 0.0f;
            config->AttacksPerSecond = 1.0f;
            config->Damage = 25.0f;
            // The two enemies pay different amounts, so the soft total tells which of them died.
            config->KillReward = SerializableInventoryItemCollection::Parse(
                "", std::string(id) == "small" ? "soft:1" : "soft:3", "", "", ':', '|');
            enemyFactory->configs[id] = config;
        }
        level = sys::MakeRef<Level::LevelController>(levels, inventory, won, lost);
        // The factory needs the level, which exists only from here on, and must be complete before
        // the wave controller can ask it for enemies.
        enemyFactory->level = level;
        enemyFactory->attacks = attacks;
        enemyFactory->tickables = tickables;
        auto general = sys::MakeRef<Skills::SkillConfig>();
        general->Id = "plain";
        skillFactory->configs["plain"] = general;
        // The config's type sets this skill apart: choosing it again raises its level, while
        // choosing the plain one again adds another skill.
        auto levelable = sys::MakeRef<Skills::AffectEnemyStatSkillConfig>();
        levelable->Id = "levelable";
        skillFactory->configs["levelable"] = levelable;
        // Random numbers come through a function that returns a reference, so a test can assign a
        // new seed to the member and the controller uses it from then on.
        waves = sys::MakeRef<Level::LevelWaveController>(
            level, inventory, enemyFactory, skillFactory, choice,
            sys::MakeRef<rx::ReactiveProperty<sys::Ref<Kavo::Ticks::ITickProvider>>>(ticks),
            [this]() -> sys::Random& { return random; });
        // Must come before the level starts, or the wave controller would miss the announcement
        // and no wave would begin.
        waves->Initialize();
    }

    // One frame of game time: the tick stream, then the enemies.
    void Tick(float dt) {
        // Time moves first, so spawns and enemies in this frame read the same new time.
        enemyFactory->now += dt;
        ticks->ticks->OnNext(dt);
        tickables->Tick(dt);
    }
    void KillAll() {
        // Works on a copy, because deaths take enemies out of the active list while the loop runs.
        auto enemies = waves->ActiveEnemies()->Items();
        for (const auto& enemy : enemies) {
            // Far above the 10 or 30 health of the test enemies, so one hit kills.
            attacks->AddAttack(Constants::AttackSourceIds::TapDamage, enemy, 1000.0f);
        }
    }
    std::int32_t Amount(const std::string& id) {
        return inventory->GetStackableItemAmount<std::int32_t>(id)->Value();
    }
    std::int32_t Soft() { return Amount("soft"); }

    // The first member, so it is in place before the others are made and is destroyed after them.
    testsupport::LogCapture log;
    // A fixed seed, so every run spawns the same enemies.
    sys::Random random{7};
    sys::Ref<InventoryItemCollection> inventory = sys::MakeRef<InventoryItemCollection>();
    sys::Ref<FakeLoader> won = sys::MakeRef<FakeLoader>();
    sys::Ref<FakeLoader> lost = sys::MakeRef<FakeLoader>();
    sys::Ref<FakeSkillChoice> choice = sys::MakeRef<FakeSkillChoice>();
    sys::Ref<FakeTickProvider> ticks = sys::MakeRef<FakeTickProvider>();
    sys::Ref<Attacks::AttacksController> attacks = sys::MakeRef<Attacks::AttacksController>();
    sys::Ref<Kavo::Ticks::CompositeTickable> tickables = sys::MakeRef<Kavo::Ticks::CompositeTickable>();
    sys::Ref<TestEnemyFactory> enemyFactory = sys::MakeRef<TestEnemyFactory>();
    sys::Ref<TestSkillFactory> skillFactory = sys::MakeRef<TestSkillFactory>();
    sys::Ref<Level::LevelController> level;
    sys::Ref<Level::LevelWaveController> waves;
};

TEST_F(LevelFlowTest, StartClearsLastLevelsHeroItemsBeforeAnnouncingAndSetsHealth) {
    Build({MakeLevel(100, {Wave(1, {Spawnable("small", 1, 1)})}),
           MakeLevel(250, {Wave(1, {Spawnable("small", 1, 1)})})});
    // The first two belong to the heroes and must be gone at the start; soft currency has to
    // survive it.
    inventory->Add<std::int32_t>("gunner", 2, "");
    inventory->Add<std::int32_t>("hero-experience", 40, "");
    inventory->Add<std::int32_t>("soft", 5, "");
    bool clearedFirst = false;
    // Looks at the amounts from inside the announcement, so clearing them afterwards would leave
    // the flag false.
    auto sub = level->OnLevelStarted()->Subscribe(
        [&](const rx::Unit&) { clearedFirst = Amount("gunner") == 0 && Amount("hero-experience") == 0; });
    level->LateInitialize();
    EXPECT_TRUE(clearedFirst);
    EXPECT_EQ(Soft(), 5);
    EXPECT_EQ(level->CurrentLevel()->Value(), 1);
    EXPECT_FLOAT_EQ(level->PlayerHealth()->CurrentHealth()->Value(), 100.0f);
    EXPECT_TRUE(level->IsLevelActive()->Value());

    level->StartLevel(2);
    EXPECT_FLOAT_EQ(level->PlayerHealth()->MaxHealth()->Value(), 250.0f);
    EXPECT_EQ(level->CurrentLevelConfig()->Value()->PlayerHealth, 250);
    // With the empty level in front the list runs from 0 to 2, so 3 is refused, and the current
    // level stays at 2.
    EXPECT_THROW(level->StartLevel(3), sys::ArgumentOutOfRangeException);
    EXPECT_EQ(level->CurrentLevel()->Value(), 2);
    // A controller without any levels is refused on construction.
    EXPECT_THROW(Level::LevelController({}, inventory, won, lost), sys::ArgumentOutOfRangeException);
}

TEST_F(LevelFlowTest, AWaveSpawnsWithinItsBudgetPaysKillsAndMovesOnThenTheLastWins) {
    // Worth 3 with enemies of worth 2 and 5: only worth-2 enemies fit, once.
    Build({MakeLevel(100, {Wave(3, {Spawnable("small", 1, 2), Spawnable("big", 1, 5)}),
                           Wave(2, {Spawnable("big", 1, 2)})})});
    level->LateInitialize();
    EXPECT_EQ(choice->generalRequests, 1);
    EXPECT_EQ(waves->CurrentWave()->Value(), 1);
    EXPECT_EQ(waves->MaxWave(), 2);

    Tick(0.0f); // the first enemy comes on the first tick, even with the game standing still
    ASSERT_EQ(waves->ActiveEnemies()->Count(), 1);
    // Only this enemy is possible whatever the seed, as the other costs 5 out of a budget of 3.
    EXPECT_EQ(enemyFactory->created.back().Id, "small");
    EXPECT_GE(enemyFactory->created.back().Position.x, -4.0f);
    EXPECT_LE(enemyFactory->created.back().Position.x, 4.0f);
    EXPECT_GE(enemyFactory->created.back().Position.y, 7.0f);
    EXPECT_LE(enemyFactory->created.back().Position.y, 9.0f);
    // Two seconds, twice the longest delay between spawns, so a second enemy would have come by
    // now if one still fitted.
    for (int i = 0; i < 20; ++i) {
        Tick(0.1f);
    }
    EXPECT_EQ(waves->ActiveEnemies()->Count(), 1); // worth 1 left fits nothing
    EXPECT_TRUE(waves->IsFinishedSpawning());

    // The wave had finished spawning, so the death of its only enemy pays 1 and begins wave 2
    // within this same call.
    KillAll();
    EXPECT_EQ(Soft(), 1);
    EXPECT_EQ(waves->CurrentWave()->Value(), 2);
    // One request for a general skill at the start of each wave.
    EXPECT_EQ(choice->generalRequests, 2);
    EXPECT_TRUE(
        log->Contains(sys::LogLevel::Info, "Killed Enemy! Enemies left 0 | isFinishedSpawningEnemies True"));

    Tick(0.0f);
    ASSERT_EQ(waves->ActiveEnemies()->Count(), 1);
    KillAll();
    // 1 from the small enemy and 3 from the big one.
    EXPECT_EQ(Soft(), 4);
    // There is no third wave, so clearing the second wins the level and ends it.
    EXPECT_EQ(won->loads, 1);
    EXPECT_FALSE(level->IsLevelActive()->Value());
}

} // namespace

namespace {

TEST_F(LevelFlowTest, AfterALossNothingOfTheLevelGoesOn) {
    // A budget of 10 leaves nine more enemies to come after the first, so spawning that went on
    // after the loss would show.
    Build({MakeLevel(50, {Wave(10, {Spawnable("small", 1, 1)}, 0.2f, 0.2f)})});
    level->LateInitialize();
    Tick(0.0f);
    // Walk the enemy into range (y 7..9 at 1 unit/s) and let it hit twice: 50 health, 25 a hit.
    for (int i = 0; i < 150 && level->IsLevelActive()->Value(); ++i) {
        // Moves time and enemies but not the tick stream, so nothing more spawns on the way. The
        // 15 seconds allowed cover a walk of at most 9 and two hits at one a second.
        enemyFactory->now += 0.1f;
        tickables->Tick(0.1f);
    }
    ASSERT_FALSE(level->IsLevelActive()->Value());
    EXPECT_EQ(lost->loads, 1);
    // What had happened up to the loss; both numbers must stay the same through all that follows.
    const auto spawned = enemyFactory->created.size();
    const auto requests = choice->generalRequests;

    for (int i = 0; i < 50; ++i) { // five seconds of ticks
        Tick(0.1f);
    }
    KillAll(); // deaths after the end pay nothing and start nothing
    // Neither a win nor more damage may count once the level is over, or a second scene would be
    // loaded.
    level->OnPlayerWon();
    level->PlayerHealth()->Damage(100.0f);
    EXPECT_EQ(enemyFactory->created.size(), spawned);
    EXPECT_EQ(Soft(), 0);
    EXPECT_EQ(choice->generalRequests, requests);
    EXPECT_EQ(lost->loads, 1);
    EXPECT_EQ(won->loads, 0);

    // The same level again: full health, a fresh wave, old enemies gone.
    level->StartLevel(1);
    EXPECT_FLOAT_EQ(level->PlayerHealth()->CurrentHealth()->Value(), 50.0f);
    EXPECT_EQ(waves->ActiveEnemies()->Count(), 0);
    EXPECT_EQ(waves->CurrentWave()->Value(), 1);
}

TEST_F(LevelFlowTest, AWaveThatFitsNoEnemyEndsInsteadOfHoldingTheLevel) {
    Build({MakeLevel(50, {Wave(1, {Spawnable("big", 1, 5)}), Wave(1, {Spawnable("small", 1, 1)})})});
    level->LateInitialize();
    // One tick is enough to find that 5 does not fit into 1 and go on to wave 2, whose own enemy
    // waits for a later tick. Without this the wave would wait for a kill that can never come.
    Tick(0.0f);
    EXPECT_EQ(waves->CurrentWave()->Value(), 2);
    EXPECT_TRUE(enemyFactory->created.empty());
}

TEST_F(LevelFlowTest, TheLastEnemyDyingBeforeSpawningEndsDoesNotEndTheWave) {
    Build({MakeLevel(
        50, {Wave(2, {Spawnable("small", 1, 1)}, 0.5f, 0.5f), Wave(1, {Spawnable("small", 1, 1)})})});
    level->LateInitialize();
    Tick(0.0f);
    // The field is empty now, but half the budget is unspent, so the wave has to stay open.
    KillAll();
    EXPECT_EQ(waves->CurrentWave()->Value(), 1);
    // Just over the fixed delay of 0.5 seconds, so the second and last enemy comes, and its death
    // may end the wave.
    Tick(0.6f);
    EXPECT_EQ(waves->ActiveEnemies()->Count(), 1);
    KillAll();
    EXPECT_EQ(waves->CurrentWave()->Value(), 2);
}

TEST_F(LevelFlowTest, GeneralSkillsLevelUpWhenLevelableAndAreEndedAtTheNextStart) {
    Build({MakeLevel(50, {Wave(1, {Spawnable("small", 1, 1)})})});
    level->LateInitialize();
    const auto& plain = skillFactory->configs.at("plain");
    const auto& levelable = skillFactory->configs.at("levelable");
    choice->TryChooseSkill(levelable, 0);
    choice->TryChooseSkill(levelable, 1);
    choice->TryChooseSkill(plain, 2);
    choice->TryChooseSkill(plain, 0);
    // Two choices of the levelable skill make one skill at level 2, and two of the plain one make
    // two skills: three in all.
    ASSERT_EQ(waves->ActiveGeneralSkills().size(), 3u);
    EXPECT_EQ(waves->ActiveGeneralSkills()[0]->Level()->Value(), 2);
    // A hero's choice never reaches the general skills.
    choice->chosen->OnNext({plain, sys::MakeRef<battletest::FakeHero>(), 0});
    EXPECT_EQ(waves->ActiveGeneralSkills().size(), 3u);

    // Starting again, even the same level, ends the skills of the run before.
    level->StartLevel(1);
    EXPECT_TRUE(waves->ActiveGeneralSkills().empty());
    for (const auto& skill : skillFactory->built) {
        EXPECT_TRUE(skill->disposed);
    }
}

TEST_F(LevelFlowTest, WeightedPicksFollowTheSeed) {
    // With no delay and a worth of 1 each, every tick brings one enemy: 40 ticks spend the budget
    // of 40.
    Build({MakeLevel(1000, {Wave(40, {Spawnable("small", 3, 1), Spawnable("big", 1, 1)}, 0.0f, 0.0f)})});
    level->LateInitialize();
    for (int i = 0; i < 40; ++i) {
        Tick(0.01f);
    }
    ASSERT_EQ(enemyFactory->created.size(), 40u);
    int small = 0;
    std::string sequence;
    for (const auto& args : enemyFactory->created) {
        small += args.Id == "small" ? 1 : 0;
        sequence += args.Id[0];
    }
    // Weights of 3 and 1 make about 30 of 40 likely. The bounds are wide, asking only that the
    // heavier weight leads and the lighter one still appears.
    EXPECT_GT(small, 20); // weight 3 against 1
    EXPECT_LT(small, 40);
    // The same seed gives the same spawns.
    random = sys::Random(7);
    // Emptied before the restart, so that only the second run's spawns are compared.
    enemyFactory->created.clear();
    level->StartLevel(1);
    for (int i = 0; i < 40; ++i) {
        Tick(0.01f);
    }
    std::string again;
    for (const auto& args : enemyFactory->created) {
        again += args.Id[0];
    }
    EXPECT_EQ(again, sequence);
}

} // namespace
