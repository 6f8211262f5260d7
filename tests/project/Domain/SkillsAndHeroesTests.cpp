/*
 * Plays small battles on configs built in memory to check how skill choices, heroes, their levels
 * and their skills affect one another. Data builds the configs and BattleRig wires the game around
 * them; LateInitialize then starts the level, which opens a skill choice and holds the game time
 * at 0. Choosing a hero item puts it in the inventory, which spawns the hero with its default
 * skills, while later experience opens further choices for that hero. Some tests skip the choice
 * and create skills straight from the factory.
 */
#include "BattleRig.h"
#include "Domain/Constants/AttackSourceIds.h"
#include "Domain/Constants/StatIds.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/SerializableInventoryItemCollection.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Kavo::Ringfort;
using namespace battletest;
using Constants::StatIds;
using Kavo::Inventory::SerializableInventoryItemCollection;

// A small game: two hero items, their shots, a power skill for all heroes, a barrier and a shred.
struct Data {
    Data() {
        // Skill, inventory item and hero share one id: taking the skill gunner rewards one item
        // gunner, and holding that item brings the hero of that name.
        for (const char* hero : {"gunner", "flamer"}) {
            auto item = Skill<Skills::ItemRewardSkillConfig>(hero, 10);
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
        flamerShot->ExplosionDamage = 3.0f;
        skills.set(flamerShot->Id, flamerShot);

        auto power = Skill<Skills::HeroStatProcessingSkillConfig>("power", 5);
        // The list is indexed by level, so entry 0 is an empty filler. Level 1 adds 1 and level 2
        // adds 3 in place of it, not on top: a base of 10 becomes 11, then 13.
        power->LevelConfigs = {
            {},
            {5, {{StatIds::HeroDamage, 1.0f, Skills::TargetMode::All, Skills::ValueMode::Additive}}},
            {5, {{StatIds::HeroDamage, 3.0f, Skills::TargetMode::All, Skills::ValueMode::Additive}}}};
        skills.set(power->Id, power);
        auto more = Skill<Skills::HeroStatProcessingSkillConfig>("more", 5);
        // A single real level, so one choice brings this skill to its maximum and takes it out of
        // later offers.
        more->LevelConfigs = {{},
                              {5,
                               {{StatIds::Gunner::MoreBulletsBulletAmount, 2.0f, Skills::TargetMode::Self,
                                 Skills::ValueMode::Additive}}}};
        skills.set(more->Id, more);
        auto barrier = Skill<Skills::HealBarrierSkillConfig>("barrier", 50);
        // Heals 30 of the level's 100 health. With the availability limit at 0.5, the skill is not
        // offered to a player at full health.
        barrier->HealAmountAsPercentageOfMaxHealth = 0.3f;
        barrier->HealthPercentageToBeAvailable = 0.5f;
        skills.set(barrier->Id, barrier);
        auto shred = Skill<Skills::AffectEnemyStatSkillConfig>("shred", 5);
        // Hits from this source, and not those from other sources, put the stat on an enemy, and
        // the enemy then takes double damage from the gunner's shots.
        shred->DamageSourceIdToTrigger = "GunnerProjectileSkill";
        shred->LevelConfigs = {{},
                               {5,
                                {{StatIds::Enemy::GunnerDamageVulnerability, 1.0f, 2.0f, false,
                                  Skills::ValueMode::Multiplicative}}}};
        skills.set(shred->Id, shred);

        auto gunner = sys::MakeRef<Heroes::HeroConfig>();
        gunner->Id = "gunner";
        gunner->DefaultEnabledSkillIds = {"GunnerProjectileSkill"};
        gunner->LevelUpSkillIds = {"power", "more"};
        // A hero starts at level 1. A total of 35 experience passes 10 and 30 and gives level 3,
        // which is the highest: another 100 goes past 60 without a further level.
        gunner->LevelConfigs = {{0.0f}, {10.0f}, {30.0f}, {60.0f}};
        heroes.set("gunner", gunner);
        auto flamer = sys::MakeRef<Heroes::HeroConfig>();
        flamer->Id = "flamer";
        flamer->DefaultEnabledSkillIds = {"FlamerProjectileSkill"};
        flamer->LevelUpSkillIds = {"power"};
        flamer->LevelConfigs = {{0.0f}, {10.0f}};
        heroes.set("flamer", flamer);

        auto grunt = sys::MakeRef<Enemies::EnemyConfig>();
        grunt->Id = "grunt";
        grunt->Health = 20;
        // Without movement the enemy stays where it spawned, so its health changes through the
        // attacks a test adds.
        grunt->MovementSpeed = 0.0f;
        grunt->AttackRange = -10.0f;
        grunt->AttacksPerSecond = 1.0f;
        grunt->Damage = 1.0f;
        enemies.set("grunt", grunt);

        auto level = sys::MakeRef<Level::LevelConfig>();
        level->PlayerHealth = 100;
        // Without a hero only the hero items take part: here the gunner alone, so a test starts with one.
        level->GeneralSkillChoiceIds = {"gunner", "power", "barrier", "shred"};
        Level::WaveConfig wave;
        wave.TotalSpawnWorth = 5;
        // Equal ends fix the delay at 100 seconds, so a test that runs a frame or so meets one
        // enemy and no second.
        wave.DelayBetweenSpawnsSecondRange[0] = wave.DelayBetweenSpawnsSecondRange[1] = 100.0f;
        wave.SpawnableEnemies = {{"grunt", 1, 1, {-2.0f, 2.0f}, {5.0f, 9.0f}}};
        // As with the skill levels, entry 0 is an empty filler and the two real waves follow it.
        level->WaveConfigs = {{}, wave, wave};
        levels = {level};
    }

    BattleRig::SkillConfigs skills;
    sys::OrderedMap<std::string, sys::Ref<Heroes::HeroConfig>> heroes;
    sys::OrderedMap<std::string, sys::Ref<Enemies::EnemyConfig>> enemies;
    std::vector<sys::Ref<Level::LevelConfig>> levels;
};

struct SkillsTest : testing::Test {
    // Data must stay declared before rig, since its members are passed to the rig here. The
    // configs are shared references, so a test can still edit them until LateInitialize starts the
    // level.
    SkillsTest() : rig(data.levels, data.skills, data.heroes, data.enemies) {}
    // Ids come in the order of the offers with repeats kept, which lets tests see one skill
    // filling several places.
    std::vector<std::string> OfferIds() const {
        std::vector<std::string> ids;
        for (const auto& offer : rig.choice->CurrentChoices()) {
            ids.push_back(offer->Id);
        }
        return ids;
    }

    testsupport::LogCapture log;
    Data data;
    BattleRig rig;
};

TEST_F(SkillsTest, TheFirstChoiceOffersOnlyHeroesAndHoldsTheGameTimeUntilChosen) {
    data.levels[0]->GeneralSkillChoiceIds = {"gunner", "flamer", "power", "barrier", "shred"};
    rig.level->LateInitialize();
    ASSERT_TRUE(rig.choice->IsActive());
    EXPECT_EQ(rig.popUp->loads, 1);
    EXPECT_FLOAT_EQ(rig.multiplier->Value(), 0.0f);
    const auto offers = OfferIds();
    ASSERT_EQ(offers.size(), 3u);
    for (const auto& id : offers) {
        EXPECT_TRUE(id == "gunner" || id == "flamer") << id;
    }
    // Two candidates for three offers: one repeats.
    EXPECT_TRUE(offers[0] == offers[1] || offers[1] == offers[2] || offers[0] == offers[2]);

    bool runningWhenChosen = false;
    // The multiplier is sampled inside the callback because the order matters: listeners of
    // OnChosen must find the game time already running again. A check after Choose could not tell
    // whether it was released before or after the event.
    auto sub = rig.choice->OnChosen()->Subscribe(
        [&](const SkillChoice::SkillChosenEvent&) { runningWhenChosen = rig.multiplier->Value() == 1.0f; });
    // The id is copied out of the offers before choosing, as the checks below still need it once
    // the choice is closed.
    const std::string taken = offers[0];
    rig.Choose(taken);
    EXPECT_TRUE(runningWhenChosen);
    EXPECT_FALSE(rig.choice->IsActive());
    EXPECT_EQ(rig.Amount(taken), 1);
    ASSERT_EQ(rig.spawner->ActiveHeroes()->Count(), 1);
    const auto& hero = rig.spawner->ActiveHeroes()->Items()[0];
    EXPECT_EQ(hero->Config()->Id, taken);
    ASSERT_EQ(hero->ActiveSkills().size(), 1u); // its default shot
    EXPECT_EQ(hero->ActiveSkills()[0]->Config()->Id,
              taken == "gunner" ? "GunnerProjectileSkill" : "FlamerProjectileSkill");
    // With the choice closed, picking a skill is an error that throws, not a quiet refusal.
    EXPECT_THROW(rig.choice->TryChooseSkill(data.skills.at("power"), 0), sys::ArgumentException);
}

TEST_F(SkillsTest, HeroesTakeDistinctSlotsAndAHeldHeroIsNotOfferedAgain) {
    rig.level->LateInitialize();
    rig.Choose("gunner");
    // The hero appears from the inventory change alone, with no choice involved and before Add
    // returns.
    rig.inventory->Add<std::int32_t>("gunner", 1, ""); // a second gunner
    ASSERT_EQ(rig.spawner->ActiveHeroes()->Count(), 2);
    const auto a = rig.spawner->ActiveHeroes()->Items()[0]->Position()->Value();
    const auto b = rig.spawner->ActiveHeroes()->Items()[1]->Position()->Value();
    // Two heroes of the same kind must still stand apart.
    EXPECT_FALSE(a.x == b.x && a.y == b.y);
    EXPECT_FLOAT_EQ(a.y, -2.5f);

    rig.choice->StartSkillChoice();
    for (const auto& id : OfferIds()) {
        EXPECT_NE(id, "gunner");  // held
        EXPECT_NE(id, "barrier"); // full health is above the threshold
    }
    // A sixth hero is refused with a warning, and nothing is thrown at the inventory's caller.
    rig.inventory->Add<std::int32_t>("flamer", 4, "");
    // Four flamers on top of two gunners would make six. The first three are placed and the last
    // is refused, so a grant that goes over the limit is filled as far as it fits rather than
    // dropped whole.
    EXPECT_EQ(rig.spawner->ActiveHeroes()->Count(), 5);
    rig.inventory->Add<std::int32_t>("gunner", 1, "");
    EXPECT_EQ(rig.spawner->ActiveHeroes()->Count(), 5);
    EXPECT_TRUE(log->Count(sys::LogLevel::Warning) > 0);
}

TEST_F(SkillsTest, ExperienceAcrossTwoThresholdsQueuesTwoHeroChoicesInOrder) {
    rig.level->LateInitialize();
    rig.Choose("gunner");
    const auto hero = rig.spawner->ActiveHeroes()->Items()[0];
    // One addition crosses both thresholds, so one choice opens at once and the other waits.
    // QueuedCount is 1 because it leaves out the open choice.
    rig.inventory->Add<std::int32_t>("hero-experience", 35, ""); // past 10 and 30
    EXPECT_EQ(hero->CurrentLevel()->Value(), 3);
    ASSERT_TRUE(rig.choice->IsActive());
    EXPECT_EQ(rig.choice->CurrentSkillChoiceHero(), hero);
    EXPECT_EQ(rig.choice->QueuedCount(), 1u);
    std::set<std::string> taken;
    // A set, because a skill taken twice stays one active skill at a higher level. With more and
    // power both taken, the hero ends with its default shot plus two, three in all.
    auto sub = rig.choice->OnChosen()->Subscribe(
        [&](const SkillChoice::SkillChosenEvent& e) { taken.insert(e.Config->Id); });
    rig.Choose("more");
    EXPECT_TRUE(rig.choice->IsActive()); // the second follows at once
    // The time stays held from one choice to the next; it is released after the last one closes.
    EXPECT_FLOAT_EQ(rig.multiplier->Value(), 0.0f);
    rig.Choose("power");
    EXPECT_FALSE(rig.choice->IsActive());
    EXPECT_FLOAT_EQ(rig.multiplier->Value(), 1.0f);
    // Hero skills reach their own hero only (a levelable one chosen twice levels up).
    EXPECT_EQ(hero->ActiveSkills().size(), 1u + taken.size());
    ASSERT_EQ(rig.waves->ActiveGeneralSkills().size(), 1u); // the gunner item of the wave's choice
    EXPECT_EQ(rig.waves->ActiveGeneralSkills()[0]->Config()->Id, "gunner");

    // At its maximum a hero gains experience without levelling.
    rig.inventory->Add<std::int32_t>("hero-experience", 100, "");
    EXPECT_EQ(hero->CurrentLevel()->Value(), 3);
    EXPECT_FALSE(rig.choice->IsActive());
}

TEST_F(SkillsTest, HeroStatSkillsReplaceTheirProcessorsPerLevelAndReachLaterHeroes) {
    rig.level->LateInitialize();
    rig.Choose("gunner");
    auto power = rig.skillFactory->Create(Skills::SkillFactoryConstructionArgs{"power", nullptr});
    const auto first = rig.spawner->ActiveHeroes()->Items()[0];
    // Running a base of 10 through the hero's stat shows the sum of the processors now attached to
    // it.
    auto damage = [](const sys::Ref<Heroes::IHero>& hero) {
        return hero->Stats().at(StatIds::HeroDamage)->Process(10.0f);
    };
    EXPECT_FLOAT_EQ(damage(first), 11.0f);
    power->OnLevelUp();
    EXPECT_FLOAT_EQ(damage(first), 13.0f); // never both levels at once
    // There is no level after 2: the call throws, and the level must not have moved when it does.
    EXPECT_THROW(power->OnLevelUp(), sys::InvalidOperationException);
    EXPECT_EQ(power->Level()->Value(), 2);
    rig.inventory->Add<std::int32_t>("flamer", 1, "");
    // The flamer joined after the skill was made and levelled, yet gets the current bonus of level
    // 2 straight away.
    EXPECT_FLOAT_EQ(damage(rig.spawner->ActiveHeroes()->Items()[1]), 13.0f);
    // Disposing the skill takes its processors off the heroes again, so the base of 10 comes back
    // unchanged.
    std::dynamic_pointer_cast<rx::IDisposable>(power)->Dispose();
    EXPECT_FLOAT_EQ(damage(first), 10.0f);
}

TEST_F(SkillsTest, BarrierHealsAndEnemyStatSkillsMarkEnemiesHitByTheirSource) {
    rig.level->LateInitialize();
    // Leaves 20 of 100 health. Each barrier heals 30 at the moment it is created: 20 to 50, then
    // 50 to 80.
    rig.level->PlayerHealth()->Damage(80.0f);
    rig.skillFactory->Create(Skills::SkillFactoryConstructionArgs{"barrier", nullptr});
    EXPECT_FLOAT_EQ(rig.level->PlayerHealth()->CurrentHealth()->Value(), 50.0f);
    rig.skillFactory->Create(
        Skills::SkillFactoryConstructionArgs{"barrier", nullptr}); // a new one heals again
    EXPECT_FLOAT_EQ(rig.level->PlayerHealth()->CurrentHealth()->Value(), 80.0f);

    auto shred = rig.skillFactory->Create(Skills::SkillFactoryConstructionArgs{"shred", nullptr});
    // A frame of zero length is enough for the first spawn.
    rig.Frame(0.0f); // the wave's first enemy
    ASSERT_EQ(rig.waves->ActiveEnemies()->Count(), 1);
    const auto enemy = rig.waves->ActiveEnemies()->Items()[0];
    // Damage from another source costs the enemy 1 health but leaves no stat on it.
    rig.attacks->AddAttack(Constants::AttackSourceIds::TapDamage, enemy, 1.0f);
    EXPECT_TRUE(enemy->ActiveStats().empty());
    // The hit that places the stat still does its plain 1 damage; the doubling begins with the
    // next hit, where 2 becomes 4. Together with the tap this leaves 20 - 1 - 1 - 4 = 14.
    rig.attacks->AddAttack("GunnerProjectileSkill", enemy, 1.0f);
    ASSERT_EQ(enemy->ActiveStats().size(), 1u);
    rig.attacks->AddAttack("GunnerProjectileSkill", enemy, 2.0f); // doubled by the shred
    EXPECT_FLOAT_EQ(enemy->Health()->CurrentHealth()->Value(), 20.0f - 1.0f - 1.0f - 4.0f);

    EXPECT_THROW(rig.skillFactory->Create(Skills::SkillFactoryConstructionArgs{"nope", nullptr}),
                 sys::ArgumentOutOfRangeException);
}

TEST_F(SkillsTest, AChoiceWithNothingToOfferIsSkippedAndTheGameRuns) {
    data.heroes.at("gunner")->LevelUpSkillIds = {"more"}; // one skill, of one level
    rig.level->LateInitialize();
    rig.Choose("gunner");
    const auto hero = rig.spawner->ActiveHeroes()->Items()[0];
    rig.choice->StartSkillChoice(hero);
    // With a single candidate, the same skill fills all three places.
    EXPECT_EQ(OfferIds(), (std::vector<std::string>{"more", "more", "more"}));
    rig.Choose("more");
    // Clears earlier messages so that the count below covers the skipped choice alone.
    log->Clear();
    rig.choice->StartSkillChoice(hero); // "more" is at its maximum: nothing to offer
    EXPECT_FALSE(rig.choice->IsActive());
    EXPECT_FLOAT_EQ(rig.multiplier->Value(), 1.0f);
    EXPECT_EQ(log->Count(sys::LogLevel::Warning), 1u);
    // One load for the level's opening choice and one for the hero's; the skipped choice must not
    // load the pop-up.
    EXPECT_EQ(rig.popUp->loads, 2);
}

TEST_F(SkillsTest, ALevelsEndClosesAnOpenChoiceAndItsStartEmptiesTheQueue) {
    rig.level->LateInitialize();
    ASSERT_TRUE(rig.choice->IsActive());
    int chosen = 0;
    auto sub = rig.choice->OnChosen()->Subscribe([&](const SkillChoice::SkillChosenEvent&) { ++chosen; });
    // More than the player's 100 health, so the level ends while the choice is open. The choice
    // closes without an OnChosen event, and the time hold is released with it.
    rig.level->PlayerHealth()->Damage(1000.0f);
    EXPECT_FALSE(rig.choice->IsActive());
    EXPECT_FLOAT_EQ(rig.multiplier->Value(), 1.0f);
    EXPECT_EQ(chosen, 0);
    rig.level->StartLevel(1);
    EXPECT_TRUE(rig.choice->IsActive());
    // The new level's own choice is open rather than queued, so a count of 0 shows that nothing
    // was carried over.
    EXPECT_EQ(rig.choice->QueuedCount(), 0u);
}

} // namespace
