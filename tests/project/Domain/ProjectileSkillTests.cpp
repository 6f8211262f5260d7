/*
 * Drives the gunner and flamer projectile skills without real projectiles or collisions. Ticking
 * the shared tickable makes a skill choose targets among the enemies of FakeWaves and ask the fake
 * factory for projectiles, which the factory keeps in creation order. The tests then report hits,
 * travelled distance or the end of the level to the skill by hand. Results are read from enemy
 * health, the number of active projectiles and how often each fake was disposed.
 */
#include "BattleRig.h"
#include "Domain/Constants/StatIds.h"
#include "Domain/Heroes/HeroFactory.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Kavo::Ringfort;
using namespace battletest;
using Constants::StatIds;

// Serves as the source of targets. Its members are public so that a test can change the enemies
// directly, and ActiveEnemies returns that same collection, not a copy.
class FakeWaves final : public Level::ILevelWaveController {
public:
    sys::Ref<rx::IReadOnlyReactiveCollection<sys::Ref<Enemies::IEnemy>>> ActiveEnemies() const override {
        return enemies;
    }
    const std::vector<sys::Ref<Skills::ISkillController>>& ActiveGeneralSkills() const override {
        return none;
    }
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> CurrentWave() const override { return wave; }
    std::int32_t MaxWave() const override { return 1; }

    sys::Ref<rx::ReactiveCollection<sys::Ref<Enemies::IEnemy>>> enemies =
        sys::MakeRef<rx::ReactiveCollection<sys::Ref<Enemies::IEnemy>>>();
    std::vector<sys::Ref<Skills::ISkillController>> none;
    sys::Ref<rx::ReactiveProperty<std::int32_t>> wave = sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(1);
};

// Sets up configs, hero and collaborators before a skill exists. Tests adjust the hero or a config
// first and then call Make, because attack rates are checked while the skill is being made.
struct ProjectileTest : testing::Test {
    ProjectileTest() {
        enemyConfig->Id = "grunt";
        enemyConfig->Health = 100;
        enemyConfig->AttackRange = -100.0f;
        hero->config->Id = "gunner";
        hero->stats = Heroes::HeroFactory::StatsFor("gunner");
        hero->position->SetValue({0.0f, -2.5f});
        gunnerConfig->Id = "GunnerProjectileSkill";
        gunnerConfig->AttacksPerSecond = 2.0f;
        gunnerConfig->ProjectileMovementSpeed = 8.0f;
        gunnerConfig->ProjectileDamage = 10.0f;
        flamerConfig->Id = "FlamerProjectileSkill";
        flamerConfig->AttacksPerSecond = 1.0f;
        flamerConfig->ProjectileDamage = 10.0f;
        flamerConfig->ExplosionDamage = 4.0f;
    }

    sys::Ref<Enemies::Enemy> AddEnemy(engine::Vector2 at) {
        auto enemy =
            sys::MakeRef<Enemies::Enemy>(enemyConfig, at, level, attacks, tickables, [] { return 0.0f; });
        // Skills find their targets through this collection, so an enemy that is not added here
        // cannot be shot at.
        waves->enemies->Add(enemy);
        return enemy;
    }
    template <class Controller, class Config> sys::Ref<Controller> Make(const sys::Ref<Config>& config) {
        auto skill = sys::MakeRef<Controller>(config, hero, level, waves, attacks, tickables, projectiles);
        skill->Initialize();
        return skill;
    }
    float Health(const sys::Ref<Enemies::Enemy>& enemy) { return enemy->Health()->CurrentHealth()->Value(); }
    // Needs at least one projectile to have been made, as back() on an empty vector is undefined.
    sys::Ref<FakeProjectile> Last() { return projectiles->made.back(); }

    sys::Ref<FakeLevel> level = sys::MakeRef<FakeLevel>();
    sys::Ref<Attacks::AttacksController> attacks = sys::MakeRef<Attacks::AttacksController>();
    sys::Ref<Kavo::Ticks::CompositeTickable> tickables = sys::MakeRef<Kavo::Ticks::CompositeTickable>();
    sys::Ref<FakeWaves> waves = sys::MakeRef<FakeWaves>();
    sys::Ref<FakeProjectileFactory> projectiles = sys::MakeRef<FakeProjectileFactory>();
    sys::Ref<FakeHero> hero = sys::MakeRef<FakeHero>();
    sys::Ref<Enemies::EnemyConfig> enemyConfig = sys::MakeRef<Enemies::EnemyConfig>();
    sys::Ref<Skills::GunnerProjectileSkillConfig> gunnerConfig =
        sys::MakeRef<Skills::GunnerProjectileSkillConfig>();
    sys::Ref<Skills::FlamerProjectileSkillConfig> flamerConfig =
        sys::MakeRef<Skills::FlamerProjectileSkillConfig>();
};

TEST_F(ProjectileTest, ShootsTheNearestLivingEnemyAtItsRateKeepingTheRemainder) {
    auto gunner = Make<Projectiles::GunnerProjectileSkillController>(gunnerConfig);
    // Two attacks a second make an interval of 0.5 s. Of the 1.2 s, two whole intervals lapse
    // without a target and 0.2 s is kept, so no burst is saved up for the first enemy.
    tickables->Tick(1.2f); // no enemy: nothing, and the timer keeps less than one interval
    EXPECT_TRUE(projectiles->made.empty());
    auto far = AddEnemy({3.0f, 8.0f});
    // Straight above the hero at (0, -2.5), so a shot at it has the direction (0, 1), while one at
    // the far enemy would lean to the right.
    auto near = AddEnemy({0.0f, 1.5f});
    auto dead = AddEnemy({0.0f, 0.0f});
    // More than its 100 health, so this enemy is dead before the next tick.
    dead->Health()->Damage(1000.0f);
    std::vector<engine::Vector2> shots;
    auto sub = gunner->OnProjectileShotObservable()->Subscribe(
        [&](const engine::Vector2& d) { shots.push_back(d); });
    tickables->Tick(0.3f); // 0.5 reached (0.2 kept from before plus 0.3)
    ASSERT_EQ(projectiles->made.size(), 1u);
    EXPECT_FLOAT_EQ(Last()->args.Direction.x, 0.0f);
    EXPECT_FLOAT_EQ(Last()->args.Direction.y, 1.0f);
    EXPECT_FLOAT_EQ(Last()->args.Speed, 8.0f);
    EXPECT_EQ(Last()->args.Id, "GunnerProjectileSkill");
    EXPECT_EQ(Last()->model.lock(), gunner);
    EXPECT_EQ(shots.size(), 1u);
    // 1.0 s is two intervals of 0.5 s, and one tick fires both shots.
    tickables->Tick(1.0f); // two more
    EXPECT_EQ(projectiles->made.size(), 3u);
}

TEST_F(ProjectileTest, MoreBulletsGoToTheNearestEnemiesAndSparesToTheLast) {
    // From the hero at (0, -2.5) the right enemy is about 6.8 units away and the left one about
    // 8.7, so the sign of x tells which of them a bullet was aimed at.
    auto more = hero->stats.at(StatIds::Gunner::MoreBulletsBulletAmount)->Add(2.0f); // 3 bullets
    auto gunner = Make<Projectiles::GunnerProjectileSkillController>(gunnerConfig);
    AddEnemy({-2.0f, 6.0f});
    AddEnemy({2.0f, 4.0f});
    tickables->Tick(0.5f);
    ASSERT_EQ(projectiles->made.size(), 3u);
    // The first at the nearer (right) enemy, the other two at the farther one.
    EXPECT_GT(projectiles->made[0]->args.Direction.x, 0.0f);
    EXPECT_LT(projectiles->made[1]->args.Direction.x, 0.0f);
    EXPECT_LT(projectiles->made[2]->args.Direction.x, 0.0f);
}

TEST_F(ProjectileTest, HitsDealHeroDamageAndSplitBulletsPassTheirOriginOnce) {
    auto split = hero->stats.at(StatIds::Gunner::SplitBulletAmount)->Add(2.0f);
    auto angle = hero->stats.at(StatIds::Gunner::SplitBulletAngle)->Add(90.0f);
    auto damage = hero->stats.at(StatIds::HeroDamage)->Add(5.0f);
    auto gunner = Make<Projectiles::GunnerProjectileSkillController>(gunnerConfig);
    auto first = AddEnemy({0.0f, 2.0f});
    auto second = AddEnemy({1.0f, 3.0f});
    tickables->Tick(0.5f);
    auto bullet = Last();
    // The first hit deals damage, hands the bullet back and creates two split bullets where the
    // enemy stands.
    gunner->OnHitEnemy(bullet, first);
    EXPECT_FLOAT_EQ(Health(first), 85.0f); // 10 + 5
    EXPECT_EQ(bullet->disposed, 1);
    EXPECT_FALSE(gunner->IsActive(*bullet));
    gunner->OnHitEnemy(bullet, first); // handed back: no second hit
    EXPECT_FLOAT_EQ(Health(first), 85.0f);

    // Index 0 is the original shot and the split bullets follow it. The one named left is turned
    // by -45 degrees, which points it towards positive x.
    ASSERT_EQ(projectiles->made.size(), 3u);
    auto left = projectiles->made[1];
    auto right = projectiles->made[2];
    // A fan of 90 degrees around straight up: -45 and +45.
    EXPECT_NEAR(left->args.Direction.x, std::sin(0.785398f), 1e-5f);
    EXPECT_NEAR(right->args.Direction.x, -std::sin(0.785398f), 1e-5f);
    EXPECT_FLOAT_EQ(left->args.SpawnPosition.y, 2.0f);

    // A split bullet starts on top of the enemy it came from. Without the exemption for its origin
    // it would hit that enemy again at once.
    gunner->OnHitEnemy(left, first); // its own origin: it flies on
    EXPECT_FLOAT_EQ(Health(first), 85.0f);
    EXPECT_TRUE(gunner->IsActive(*left));
    gunner->OnHitEnemy(left, second); // another enemy: damage, and no further split
    EXPECT_FLOAT_EQ(Health(second), 85.0f);
    EXPECT_EQ(projectiles->made.size(), 3u);

    // The other two were handed back by their hits, so returning this one leaves no active
    // projectile.
    gunner->OnMaxTravelDistanceReached(right);
    EXPECT_EQ(right->disposed, 1);
    EXPECT_EQ(gunner->ActiveProjectileCount(), 0u);
}

TEST_F(ProjectileTest, FlamerHitsExplodeAroundTheEnemyWithHeroDamage) {
    // Id and stats are both switched before Make, so the skill starts with the flamer's own stats.
    hero->config->Id = "flamer";
    hero->stats = Heroes::HeroFactory::StatsFor("flamer");
    auto flamer = Make<Projectiles::FlamerProjectileSkillController>(flamerConfig);
    std::vector<float> radii;
    auto sub = flamer->OnProjectilehit()->Subscribe(
        [&](const Projectiles::ExplosionEvent& e) { radii.push_back(e.Radius); });
    auto hit = AddEnemy({0.0f, 2.0f});
    auto close = AddEnemy({1.0f, 2.0f});
    auto away = AddEnemy({5.0f, 2.0f});
    tickables->Tick(1.0f);
    // The explosion radius stat starts at 0: the neighbour is unharmed, but the hit event is still
    // sent, with radius 0.
    flamer->OnHitEnemy(Last(), hit); // radius 0: no explosion
    EXPECT_FLOAT_EQ(Health(hit), 90.0f);
    EXPECT_FLOAT_EQ(Health(close), 100.0f);
    // Raised after the skill was made and still effective, so the skill must not cache these stats
    // when it is created.
    auto radius = hero->stats.at(StatIds::Flamer::FlamerExplosionRadius)->Add(1.5f);
    auto bonus = hero->stats.at(StatIds::HeroDamage)->Add(1.0f);
    tickables->Tick(1.0f);
    // The neighbour stands 1.0 away, inside the radius of 1.5, and the third enemy 5.0 away. The
    // enemy that was hit loses 10 and takes no explosion damage on top, otherwise it would be at
    // 75.
    flamer->OnHitEnemy(Last(), hit);
    EXPECT_FLOAT_EQ(Health(hit), 80.0f);   // the direct hit keeps its damage
    EXPECT_FLOAT_EQ(Health(close), 95.0f); // 4 + 1
    EXPECT_FLOAT_EQ(Health(away), 100.0f);
    EXPECT_EQ(radii, (std::vector<float>{0.0f, 1.5f}));
}

TEST_F(ProjectileTest, ALevelsEndHandsBackWhatFliesAndBadRatesAreRefused) {
    auto gunner = Make<Projectiles::GunnerProjectileSkillController>(gunnerConfig);
    AddEnemy({0.0f, 5.0f});
    tickables->Tick(1.0f);
    ASSERT_EQ(gunner->ActiveProjectileCount(), 2u);
    level->ended->OnNext(rx::Unit{});
    EXPECT_EQ(gunner->ActiveProjectileCount(), 0u);
    // Disposed exactly once and with the model released, so a projectile that has been handed back
    // no longer refers to the skill.
    for (const auto& p : projectiles->made) {
        EXPECT_EQ(p->disposed, 1);
        EXPECT_EQ(p->model.lock(), nullptr);
    }
    // NaN is false in every ordered comparison, so a plain test for below zero would let it
    // through.
    for (float bad : {-1.0f, NAN}) {
        gunnerConfig->AttacksPerSecond = bad;
        EXPECT_THROW(Make<Projectiles::GunnerProjectileSkillController>(gunnerConfig),
                     sys::ArgumentException);
    }
    // Both skills would share the tickable, and shots from the old one would spoil the count
    // below.
    gunner->Dispose();
    // A million attacks a second over 10 s would owe ten million shots; one tick may fire no more
    // than MaxShotsPerTick.
    gunnerConfig->AttacksPerSecond = 1e6f;
    auto fast = Make<Projectiles::GunnerProjectileSkillController>(gunnerConfig);
    // The factory still lists the projectiles of the earlier skill, so the new ones are counted as
    // a difference.
    const auto before = projectiles->made.size();
    tickables->Tick(10.0f);
    EXPECT_EQ(projectiles->made.size() - before,
              static_cast<std::size_t>(Projectiles::ProjectileSkillController::MaxShotsPerTick));
}

} // namespace
