/*
 * Checks that level, enemy and skill configs written as JSON load into typed assets, and that bad
 * data is reported. Each test writes its files into a temporary folder and loads them by name from
 * an asset database rooted there. Bad data has two outcomes: unplayable levels still load but log
 * errors, while a malformed enemy config throws a FormatException that names the file. The log
 * capture lasts for a whole test, so error counts add up across its loads.
 */
#include "Inventory/Runtime/InventoryAssetLoading.h"
#include "ReactiveAssets/BattleReactiveAssets.h"
#include "engine/AssetDatabase.h"
#include "support/TestSupport.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Kavo::Ringfort::Assets;
using namespace Kavo::Ringfort;

// Member order matters: dir must be built before db, whose initializer reads its path, and it
// outlives db because members are destroyed in reverse.
struct BattleConfigLoading : testing::Test {
    BattleConfigLoading() { RegisterBattleAssetClasses(db); }
    void Write(const std::string& name, const std::string& json) {
        // The temporary stream closes at the end of this statement, so the whole text is written
        // before a Load reads it.
        std::ofstream(dir.File(name + ".json")) << json;
    }
    template <class TAsset> sys::Ref<TAsset> Load(const std::string& name) { return db.Load<TAsset>(name); }

    testsupport::LogCapture log;
    testsupport::TempDir dir;
    engine::AssetDatabase db{dir.Path()};
};

TEST_F(BattleConfigLoading, ConfigsReadEveryFieldAndKeepDefaults) {
    Write("Levels",
          R"({"class": "LevelConfigCollectionReactiveAsset", "Id": "Levels", "UseDefaultValue": true,
        "DefaultValue": {"LevelConfigs": [{}, {"PlayerHealth": 40, "PlayerTapDamage": 2.5,
            "GeneralSkillChoiceIds": ["gunner", "flamer"],
            "WaveConfigs": [{}, {"TotalSpawnWorth": 6, "DelayBetweenSpawnsSecondRange": [0.5, 1.5],
                "SpawnableEnemies": [{"Id": "grunt", "Weight": 2, "Worth": 1, "YPositionSpawnRange": [6, 8]}]}]}]}})");
    auto levels = Load<LevelConfigCollectionReactiveAsset>("Levels")->Value();
    ASSERT_EQ(levels->LevelConfigs.size(), 2u);
    const auto& level = *levels->LevelConfigs[1];
    EXPECT_EQ(level.PlayerHealth, 40);
    EXPECT_FLOAT_EQ(level.PlayerTapDamage, 2.5f);
    EXPECT_EQ(level.GeneralSkillChoiceIds, (std::vector<std::string>{"gunner", "flamer"}));
    const auto& wave = level.WaveConfigs.at(1);
    EXPECT_EQ(wave.TotalSpawnWorth, 6);
    // The JSON leaves this multiplier out, so 1 is the default being kept.
    EXPECT_FLOAT_EQ(wave.EnemyMaxHealthMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(wave.DelayBetweenSpawnsSecondRange[1], 1.5f);
    const auto& enemy = wave.SpawnableEnemies.at(0);
    EXPECT_EQ(enemy.Id, "grunt");
    EXPECT_FLOAT_EQ(enemy.XPositionSpawnRange[0], -4.0f); // the default range stays
    EXPECT_FLOAT_EQ(enemy.YPositionSpawnRange[1], 8.0f);
    EXPECT_EQ(log->Count(sys::LogLevel::Error), 0u);

    Write("Grunt", R"({"class": "EnemyConfigReactiveAsset", "Id": "grunt", "UseDefaultValue": true,
        "DefaultValue": {"Id": "grunt", "Health": 30, "MovementSpeed": 1.2, "Damage": 5, "AttackRange": -1.5,
            "AttacksPerSecond": 0.5, "KillReward": {"intItems": [{"Id": "soft-currency", "Amount": 3}]}}})");
    auto grunt = Load<EnemyConfigReactiveAsset>("Grunt")->Value();
    EXPECT_EQ(grunt->Health, 30);
    EXPECT_FLOAT_EQ(grunt->AttackRange, -1.5f);
    ASSERT_EQ(grunt->KillReward.IntItems().size(), 1u);
    EXPECT_EQ(grunt->KillReward.IntItems()[0].Amount(), 3);

    Write("Shred",
          R"({"class": "AffectEnemyStatSkillConfigReactiveAsset", "Id": "shred", "UseDefaultValue": true,
        "DefaultValue": {"Id": "shred", "Weight": 4, "DamageSourceIdToTrigger": "GunnerProjectileSkill",
            "LevelConfigs": [{}, {"Weight": 3, "StatConfigs": [{"StatId": "EnemyGunnerDamageVulnerability",
                "Value": 0.25, "DurationSeconds": 2, "CanStack": true, "Mode": 2}]}]}})");
    auto shred = Load<AffectEnemyStatSkillConfigReactiveAsset>("Shred")->Value();
    // Entry 0 is an empty placeholder, so two entries give a highest level of 1.
    EXPECT_EQ(shred->MaxLevel(), 1);
    // The level's own weight of 3 wins over the 4 set on the skill as a whole.
    EXPECT_EQ(shred->GetWeight(1), 3);
    EXPECT_EQ(shred->Level(1).StatConfigs.at(0).Mode, Skills::ValueMode::Multiplicative);
    EXPECT_TRUE(shred->Level(1).StatConfigs.at(0).CanStack);
}

TEST_F(BattleConfigLoading, UnplayableLevelsLoadWithAnErrorEach) {
    Write("Levels",
          R"({"class": "LevelConfigCollectionReactiveAsset", "Id": "Levels", "UseDefaultValue": true,
        "DefaultValue": {"LevelConfigs": [{}, {"PlayerHealth": 0, "WaveConfigs": [{},
            {"TotalSpawnWorth": 0},
            {"TotalSpawnWorth": 2, "SpawnableEnemies": [{"Id": "big", "Worth": 5}]}]}]}})");
    auto levels = Load<LevelConfigCollectionReactiveAsset>("Levels")->Value();
    EXPECT_EQ(levels->LevelConfigs.size(), 2u);
    // Level 1 gives all three: zero player health, wave 1 with a spawn worth of 0, and wave 2,
    // whose worth of 2 cannot cover an enemy worth 5. The empty entries at index 0 add none.
    EXPECT_EQ(log->Count(sys::LogLevel::Error), 3u);
    bool named = false;
    for (const auto& entry : log->Entries()) {
        named = named || entry.message.find("level 1, wave 2 fits none of its enemies") != std::string::npos;
    }
    EXPECT_TRUE(named);
}

TEST_F(BattleConfigLoading, MalformedValuesFailNamingTheFile) {
    // 3000000000 is past the int limit of 2147483647, 1e300 is past the float limit near 3.4e38,
    // and the reward item lacks an Id. Rows aimed at another field carry a health of 5, so the
    // health rule is not what rejects them.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"a text for a number", R"({"Id": "x", "Health": "ten"})"},
        {"beyond the int range", R"({"Id": "x", "Health": 3000000000})"},
        {"a fraction for a whole number", R"({"Id": "x", "Health": 1.5})"},
        {"beyond the float range", R"({"Id": "x", "Health": 5, "MovementSpeed": 1e300})"},
        {"a negative attack rate", R"({"Id": "x", "Health": 5, "AttacksPerSecond": -1})"},
        {"no health", R"({"Id": "x", "Health": 0})"},
        {"a bad reward", R"({"Id": "x", "Health": 5, "KillReward": {"intItems": [{"Amount": 3}]}})"},
        {"not an object", R"([1, 2])"},
    };
    for (const auto& [name, value] : cases) {
        Write("Bad",
              std::string(R"({"class": "EnemyConfigReactiveAsset", "Id": "bad", "UseDefaultValue": true,
            "DefaultValue": )") +
                  value + "}");
        // Every case rewrites the same file name, so a new database keeps an earlier load from
        // affecting this one.
        engine::AssetDatabase fresh{dir.Path()};
        RegisterBattleAssetClasses(fresh);
        // A load that succeeds is recorded as a failure and the loop goes on; an exception of
        // another type is not caught here and ends the test.
        try {
            fresh.Load<EnemyConfigReactiveAsset>("Bad");
            ADD_FAILURE() << name << " loaded";
        } catch (const sys::FormatException& e) {
            EXPECT_NE(std::string(e.what()).find("Bad.json"), std::string::npos) << name << ": " << e.what();
        }
    }
}

} // namespace
