/*
 * Runs real enemies against a fake level, a real attacks controller and a real tick list, and
 * checks how they walk, attack, carry timed stats, burn and die. Each test adjusts the shared
 * config if it needs to, makes an enemy, and then moves time by hand. Game time and engine time
 * are passed separately, because movement stops with the first while timed effects end by the
 * second. Results are read from the enemy, from the player's health and from the list of sources
 * that hit an enemy.
 */
#include "BattleFakes.h"
#include "Domain/Attacks/AttacksController.h"
#include "Domain/Constants/AttackSourceIds.h"
#include "Domain/Constants/StatIds.h"
#include "Domain/Enemies/Enemy.h"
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
using StatConfig = Skills::AffectEnemyStatSkillConfig::StatConfig;

// The config is shared by reference with the enemies, so a test that wants other values sets them
// before calling Make. The members are declared below but are already built when the constructor
// body uses them.
struct EnemyTest : testing::Test {
    EnemyTest() {
        config->Id = "grunt";
        config->Health = 100;
        config->MovementSpeed = 2.0f;
        config->AttackRange = 1.0f;
        // Two attacks a second means one is due every 0.5 s, the interval behind the timings in
        // the tests.
        config->AttacksPerSecond = 2.0f;
        config->Damage = 3.0f;
        // The subscription is kept in a member so that it lasts for the whole test. It notes hits
        // on enemies only, not hits on the player.
        hits = attacks->OnEnemyAttacked()->Subscribe(
            [this](const Attacks::EnemyAttackedEvent& e) { sources.push_back(e.Source); });
    }

    // The enemy's clock reads `now` from the fixture at each call, so Frames can move time on for
    // enemies that already exist.
    sys::Ref<Enemies::Enemy> Make(engine::Vector2 at) {
        auto enemy =
            sys::MakeRef<Enemies::Enemy>(config, at, level, attacks, tickables, [this] { return now; });
        enemy->Initialize();
        return enemy;
    }
    // Ticks every enemy through the composite, moving the engine clock along as a frame would.
    void Frames(int count, float gameDelta, float engineDelta) {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the tick, so an enemy sees the time at the end of the frame.
            // An effect that runs out exactly then ends in this frame and not in the next.
            now += engineDelta;
            tickables->Tick(gameDelta);
        }
    }
    float PlayerHealth() const { return level->health->CurrentHealth()->Value(); }

    float now = 0.0f;
    std::vector<std::string> sources;
    sys::Ref<rx::IDisposable> hits;
    sys::Ref<FakeLevel> level = sys::MakeRef<FakeLevel>(100.0f);
    sys::Ref<Attacks::AttacksController> attacks = sys::MakeRef<Attacks::AttacksController>();
    sys::Ref<Kavo::Ticks::CompositeTickable> tickables = sys::MakeRef<Kavo::Ticks::CompositeTickable>();
    sys::Ref<Enemies::EnemyConfig> config = sys::MakeRef<Enemies::EnemyConfig>();
};

TEST_F(EnemyTest, WalksDownUntilInRangeThenAttacksAtItsRateKeepingTheRemainder) {
    auto enemy = Make({0.5f, 2.0f});
    Frames(1, 0.25f, 0.25f); // 2 -> 1.5
    EXPECT_FLOAT_EQ(enemy->Position()->Value().y, 1.5f);
    EXPECT_FLOAT_EQ(enemy->Position()->Value().x, 0.5f);
    Frames(1, 0.25f, 0.25f); // 1.5 -> 1.0: in range from now on
    EXPECT_FLOAT_EQ(enemy->Position()->Value().y, 1.0f);
    EXPECT_FLOAT_EQ(PlayerHealth(), 100.0f);

    int attacksSeen = 0;
    auto sub = enemy->OnAttack()->Subscribe([&](const rx::Unit&) { ++attacksSeen; });
    Frames(1, 0.3f, 0.3f); // timer 0.3 < 0.5
    EXPECT_EQ(attacksSeen, 0);
    Frames(1, 0.3f, 0.3f); // 0.6: one hit, 0.1 kept
    EXPECT_EQ(attacksSeen, 1);
    Frames(1, 0.4f, 0.4f); // 0.5: the kept remainder makes the second
    EXPECT_EQ(attacksSeen, 2);
    // The timer starts at 0 here because the last hit used it up exactly, so 1.6 s holds three
    // intervals of 0.5. A long frame loses no attacks.
    Frames(1, 1.6f, 1.6f); // a long frame: three hits at once, 0.1 kept
    EXPECT_EQ(attacksSeen, 5);
    EXPECT_FLOAT_EQ(PlayerHealth(), 100.0f - 5 * 3.0f);
    EXPECT_FLOAT_EQ(enemy->Position()->Value().y, 1.0f); // it never walks again
}

// In either half, an enemy that did move would show it: ten frames of 0.5 s at speed 2 are enough
// to walk from 5 into range.
TEST_F(EnemyTest, NothingHappensWhileTheLevelIsInactiveOrTheGameTimeStandsStill) {
    auto enemy = Make({0.0f, 5.0f});
    level->active->SetValue(false);
    Frames(10, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(enemy->Position()->Value().y, 5.0f);
    level->active->SetValue(true);
    Frames(10, 0.0f, 0.5f); // multiplier 0
    EXPECT_FLOAT_EQ(enemy->Position()->Value().y, 5.0f);
}

TEST_F(EnemyTest, TimedEffectsEndByEngineTimeEvenWhileTheGameStandsStill) {
    auto enemy = Make({0.0f, 5.0f});
    int changes = 0;
    auto sub = enemy->OnStatsChanged()->Subscribe([&](const rx::Unit&) { ++changes; });
    // The values are the stat id, the amount, the duration in seconds, whether it stacks, and the
    // mode. A multiplicative 1.0 means plus 100 %, so 10 is processed to 20; the additive 1.0
    // further down gives 11.
    enemy->ApplyStat(
        {StatIds::Enemy::GunnerDamageVulnerability, 1.0f, 3.0f, false, Skills::ValueMode::Multiplicative});
    EXPECT_EQ(changes, 1);
    EXPECT_FLOAT_EQ(enemy->Stats().at(StatIds::Enemy::GunnerDamageVulnerability)->Process(10.0f), 20.0f);
    Frames(5, 0.0f, 0.5f); // 2.5 s of engine time, game time frozen
    EXPECT_EQ(enemy->ActiveStats().size(), 1u);
    // The sixth half second reaches 3 exactly, and that is enough to end the effect. Steps of 0.5
    // add up without rounding, so the boundary itself is what gets tested.
    Frames(1, 0.0f, 0.5f); // 3 s
    EXPECT_TRUE(enemy->ActiveStats().empty());
    // One notice for applying the effect and one for its end; the five ticks in between raise
    // none.
    EXPECT_EQ(changes, 2);
    EXPECT_FLOAT_EQ(enemy->Stats().at(StatIds::Enemy::GunnerDamageVulnerability)->Process(10.0f), 10.0f);

    // Without a positive duration it ends at the next tick.
    enemy->ApplyStat(
        {StatIds::Enemy::GunnerDamageVulnerability, 1.0f, 0.0f, false, Skills::ValueMode::Additive});
    EXPECT_FLOAT_EQ(enemy->Stats().at(StatIds::Enemy::GunnerDamageVulnerability)->Process(10.0f), 11.0f);
    // Even the engine clock stands still here, so it is the tick itself that removes the effect
    // and not the passing of time.
    Frames(1, 0.0f, 0.0f);
    EXPECT_TRUE(enemy->ActiveStats().empty());
}

TEST_F(EnemyTest, StackingAndErrorsOfApplyStat) {
    auto enemy = Make({0.0f, 5.0f});
    const StatConfig once{StatIds::Enemy::GunnerDamageVulnerability, 1.0f, 10.0f, false,
                          Skills::ValueMode::Additive};
    enemy->ApplyStat(once);
    enemy->ApplyStat(once); // cannot stack: ignored
    EXPECT_EQ(enemy->ActiveStats().size(), 1u);
    const StatConfig stacking{StatIds::Enemy::FlamerBurnDamagePerTick, 2.0f, 10.0f, true,
                              Skills::ValueMode::Additive};
    enemy->ApplyStat(stacking);
    enemy->ApplyStat(stacking);
    // One entry from the stat that cannot stack plus two from the one that can.
    EXPECT_EQ(enemy->ActiveStats().size(), 3u);

    // The inner catch checks the message and then rethrows, so that EXPECT_THROW can still check
    // the type. Without the rethrow it would see no exception and fail.
    EXPECT_THROW(
        {
            try {
                enemy->ApplyStat({"HeroDamage", 1.0f, 1.0f, true, Skills::ValueMode::Additive});
            } catch (const sys::InvalidOperationException& e) {
                EXPECT_STREQ(e.what(), "Invalid stat id for enemy: HeroDamage");
                throw;
            }
        },
        sys::InvalidOperationException);
    try {
        enemy->ApplyStat(
            {StatIds::Enemy::FlamerBurnDamagePerTick, 1.0f, 1.0f, true, Skills::ValueMode::None});
        // Reached only when nothing was thrown. The stat id is a valid one here, so it has to be
        // the mode that is refused.
        FAIL() << "a mode of None is refused";
    } catch (const sys::ArgumentOutOfRangeException& e) {
        EXPECT_NE(std::string(e.what()).find("'statConfig'"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("None"), std::string::npos) << e.what();
    }
    // Neither refused call left a partly applied stat behind.
    EXPECT_EQ(enemy->ActiveStats().size(), 3u);
}

TEST_F(EnemyTest, StackedBurnsAdvanceTheBurnTimerOnceEachAndOnlyRealBurnIsAHit) {
    auto enemy = Make({0.0f, 5.0f});
    enemy->ApplyStat(
        {StatIds::Enemy::FlamerBurnDamagePerTick, 2.0f, 100.0f, true, Skills::ValueMode::Additive});
    // The enemy also walks during these frames, but from y 5 it stays well out of range, so the
    // burn is the only damage in play. The 100 s duration keeps the effect from ending midway.
    Frames(4, 0.1f, 0.1f); // 0.4 s: no burn yet, and no empty burn hit either
    EXPECT_TRUE(sources.empty());
    Frames(1, 0.1f, 0.1f); // 0.5 s: 2 damage
    EXPECT_EQ(sources, std::vector<std::string>{AttackSourceIds::FlamerBurn});
    EXPECT_FLOAT_EQ(enemy->Health()->CurrentHealth()->Value(), 98.0f);

    // A second stack doubles the damage and advances the timer twice a tick.
    enemy->ApplyStat(
        {StatIds::Enemy::FlamerBurnDamagePerTick, 2.0f, 100.0f, true, Skills::ValueMode::Additive});
    sources.clear();
    // Two stacks times 0.125 s give 0.25 a tick, so the 0.5 s burn interval is full at the second
    // one. This relies on the first burn having left nothing on the timer.
    Frames(2, 0.125f, 0.125f); // the timer advances 0.25 per tick: burns at the second
    // The stacks are summed into a single hit of 4, taking health from 98 to 94, rather than two
    // hits of 2.
    EXPECT_EQ(sources.size(), 1u);
    EXPECT_FLOAT_EQ(enemy->Health()->CurrentHealth()->Value(), 94.0f);
}

// The burn of 5 is more than the health of 1. Were the tick to carry on after that, one second at
// two attacks a second would cost the player 6 health.
TEST_F(EnemyTest, AnEnemyKilledByItsOwnBurnDoesNothingMoreThatTick) {
    config->Health = 1;
    auto enemy = Make({0.0f, 1.0f}); // in range: it would attack this tick
    enemy->ApplyStat(
        {StatIds::Enemy::FlamerBurnDamagePerTick, 5.0f, 100.0f, true, Skills::ValueMode::Additive});
    // The wave lets a dead enemy go at once, as it does in play.
    auto death = enemy->Health()->IsDead()->Subscribe([&](const bool& dead) {
        if (dead) {
            // This runs inside the enemy's own tick: the burn kills it, the death is announced,
            // and it is disposed before the tick has returned. The tick therefore has to notice
            // the death after burning and stop, and the tick list has to bear a removal while it
            // is running.
            enemy->Dispose();
        }
    });
    Frames(1, 1.0f, 1.0f);
    EXPECT_TRUE(enemy->Health()->IsDead()->Value());
    EXPECT_FLOAT_EQ(PlayerHealth(), 100.0f);
    Frames(3, 1.0f, 1.0f); // and it has left the tickables
    EXPECT_FLOAT_EQ(PlayerHealth(), 100.0f);
    EXPECT_EQ(tickables->Count(), 0);
}

TEST_F(EnemyTest, AttackRatesAreCheckedAndOneTickRunsABoundedNumberOfAttacks) {
    // NaN needs its own case because every ordered comparison with it is false, so a plain test
    // for a rate below zero would let it through.
    for (float bad : {-1.0f, NAN}) {
        config->AttacksPerSecond = bad;
        EXPECT_THROW(Make({0.0f, 0.0f}), sys::ArgumentException) << bad;
    }
    // Zero is a valid rate and means that the enemy never attacks, even though it stands in range
    // for 100 seconds.
    config->AttacksPerSecond = 0.0f;
    auto never = Make({0.0f, 0.0f});
    Frames(100, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(PlayerHealth(), 100.0f);
    // Removed from the tick list so that only the fast enemy takes part in the long frame below.
    never->Dispose();

    config->AttacksPerSecond = 1000.0f;
    // Without damage, the burst cannot kill the player, so the count depends on the cap alone.
    config->Damage = 0.0f;
    auto fast = Make({0.0f, 0.0f});
    int count = 0;
    auto sub = fast->OnAttack()->Subscribe([&](const rx::Unit&) { ++count; });
    // A thousand attacks a second over a million seconds would make a billion due in this one
    // tick. The cap keeps such a frame from stalling the game.
    Frames(1, 1e6f, 1e6f);
    EXPECT_EQ(count, Enemies::Enemy::MaxAttacksPerTick);
}

} // namespace
