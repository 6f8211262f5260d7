/*
 * Checks the health rules on their own, and then how the attacks controller turns a hit into
 * damage. The first test plays short scripts of damage, healing and resets on a HealthController.
 * The others send hits to real enemies and to a fake level's player, and compare the health left
 * and the hits announced. No frames are run here, so enemies neither move nor attack by
 * themselves.
 */
#include "BattleFakes.h"
#include "Domain/Attacks/AttacksController.h"
#include "Domain/Constants/AttackSourceIds.h"
#include "Domain/Constants/StatIds.h"
#include "Domain/Enemies/Enemy.h"
#include "Domain/Health/HealthController.h"
#include "Ticks/Runtime/CompositeTickable.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Kavo::Ringfort;
using battletest::FakeLevel;
using Constants::AttackSourceIds;
using Constants::StatIds;

TEST(HealthController, ClampsDamageAndHealingAndReportsDeathOnce) {
    struct Case {
        const char* name;
        float max;
        // Steps run in the order written, and the number is ignored for a reset.
        std::vector<std::pair<char, float>> steps; // 'd' damage, 'h' heal, 'm' set max, 'r' reset
        float current;
        bool dead;
        int deaths; // times IsDead turned true, a last hit on the final state included
    };
    // In the cases that end alive, health is at least 10, so the closing hit of 1 cannot add a
    // death. The reset case counts 1 because it died before it was reset.
    const std::vector<Case> cases = {
        {"damage beyond health leaves 0", 10, {{'d', 25}}, 0, true, 1},
        {"healing never exceeds the maximum", 10, {{'d', 4}, {'h', 100}}, 10, false, 0},
        {"a new maximum heals fully", 10, {{'d', 9}, {'m', 20}}, 20, false, 0},
        {"reset returns to the maximum", 10, {{'d', 10}, {'r', 0}}, 10, false, 1},
        {"a NaN hit changes nothing", 10, {{'d', NAN}}, 10, false, 0},
        {"exactly zero is dead", 5, {{'d', 5}}, 0, true, 1},
    };
    for (const auto& c : cases) {
        Health::HealthController health(c.max);
        int deaths = 0;
        // Subscribed before the first step, so a death in the middle of a script is counted even
        // when a later step revives the target.
        auto sub = health.IsDead()->Subscribe([&](const bool& dead) { deaths += dead ? 1 : 0; });
        for (auto [op, v] : c.steps) {
            switch (op) {
            case 'd':
                health.Damage(v);
                break;
            case 'h':
                health.Heal(v);
                break;
            case 'm':
                health.SetMaxHealth(v);
                break;
            // Any letter other than the three above resets, so a mistyped step would pass for a
            // reset.
            default:
                health.Reset();
            }
        }
        // Read before the closing hit, which takes 1 from a target that is still alive.
        EXPECT_FLOAT_EQ(health.CurrentHealth()->Value(), c.current) << c.name;
        EXPECT_EQ(health.IsDead()->Value(), c.dead) << c.name;
        health.Damage(1.0f); // a dead target hit again raises nothing new
        EXPECT_EQ(deaths, c.deaths) << c.name;
        // The handler refers to `deaths`, which goes out of scope before `health` does, so the
        // subscription is ended first.
        sub->Dispose();
    }
}

struct AttacksTest : testing::Test {
    AttacksTest() {
        config->Id = "grunt";
        config->Health = 100;
        config->MovementSpeed = 1.0f;
        config->AttackRange = 0.0f;
        config->AttacksPerSecond = 1.0f;
        config->Damage = 5.0f;
    }

    // Each call makes a new enemy with the full 100 health, so damage from one case does not carry
    // into the next.
    sys::Ref<Enemies::Enemy> MakeEnemy(engine::Vector2 at = {0.0f, 5.0f}) {
        auto enemy =
            sys::MakeRef<Enemies::Enemy>(config, at, level, attacks, tickables, [this] { return now; });
        enemy->Initialize();
        return enemy;
    }

    float now = 0.0f;
    sys::Ref<FakeLevel> level = sys::MakeRef<FakeLevel>();
    sys::Ref<Attacks::AttacksController> attacks = sys::MakeRef<Attacks::AttacksController>();
    sys::Ref<Kavo::Ticks::CompositeTickable> tickables = sys::MakeRef<Kavo::Ticks::CompositeTickable>();
    sys::Ref<Enemies::EnemyConfig> config = sys::MakeRef<Enemies::EnemyConfig>();
};

TEST_F(AttacksTest, VulnerabilityScalesOnlyTheMatchingProjectileSource) {
    struct Case {
        std::string source;
        float expectedDamage;
    };
    // Flamer vulnerability +100 % (x2), gunner +50 % (x1.5); taps and burn are never scaled.
    const std::vector<Case> cases = {
        {AttackSourceIds::Flamer::Projectile, 20.0f},
        {AttackSourceIds::Gunner::Projectile, 15.0f},
        {AttackSourceIds::TapDamage, 10.0f},
        {AttackSourceIds::FlamerBurn, 10.0f},
        {"grunt", 10.0f},
    };
    for (const auto& c : cases) {
        auto enemy = MakeEnemy();
        // Both bonuses are set in every case, so a wrong match shows in the number: the wrong one
        // gives 15 for 20 or the reverse, and both together give 30.
        auto f = enemy->Stats().at(StatIds::Enemy::FlamerDamageVulnerability)->Multiply(1.0f);
        auto g = enemy->Stats().at(StatIds::Enemy::GunnerDamageVulnerability)->Multiply(0.5f);
        // The cast to the interface names the kind of target: an enemy here, the level when the
        // player is hit, as in the next test.
        attacks->AddAttack(c.source, sys::Ref<Enemies::IEnemy>(enemy), 10.0f);
        EXPECT_FLOAT_EQ(enemy->Health()->CurrentHealth()->Value(), 100.0f - c.expectedDamage) << c.source;
    }
}

TEST_F(AttacksTest, AnUnchangedStatPassesDamageAndEveryEnemyHitIsAnnounced) {
    auto enemy = MakeEnemy();
    std::vector<std::string> sources;
    auto sub = attacks->OnEnemyAttacked()->Subscribe(
        [&](const Attacks::EnemyAttackedEvent& e) { sources.push_back(e.Source); });
    // With no bonus applied, the damage passes unchanged: exactly 100 against 100 health, which
    // already counts as dead.
    attacks->AddAttack(AttackSourceIds::Gunner::Projectile, sys::Ref<Enemies::IEnemy>(enemy), 100.0f);
    EXPECT_TRUE(enemy->Health()->IsDead()->Value());
    // A hit is announced even when it does no damage and the enemy is already dead, so listeners
    // cannot take an announcement to mean that health was lost.
    attacks->AddAttack(AttackSourceIds::TapDamage, sys::Ref<Enemies::IEnemy>(enemy), 0.0f); // dead already
    EXPECT_EQ(sources,
              (std::vector<std::string>{AttackSourceIds::Gunner::Projectile, AttackSourceIds::TapDamage}));

    // Passing the level directs the hit at the player's health, which falls from 100 to 70.
    attacks->AddAttack("grunt", sys::Ref<Level::ILevelController>(level), 30.0f);
    EXPECT_FLOAT_EQ(level->health->CurrentHealth()->Value(), 70.0f);
    EXPECT_EQ(sources.size(), 2u); // a hit on the player is not announced
}

} // namespace
