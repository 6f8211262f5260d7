/*
 * Loads the shipped assets through a real engine and checks their values and the ids by which they
 * refer to each other. The fixture loads the start-up's runner, and All picks the values of one
 * type out of the runner's list of reactive assets. The first test guards that list against the
 * files on disk, because an asset left out of it would be invisible to the tests that use All. Ids
 * are gathered into sets before the references to them are looked up, so the order of the loops
 * matters. The battle pass and design table tests also read plain files under the asset root.
 */
#include "BattlePass/BattlePassConfig.h"
#include "BattlePass/BattlePassReactiveAssets.h"
#include "Bootstrapping/AssetClasses.h"
#include "Bootstrapping/BootstrapProjectInternal.h"
#include "Bootstrapping/BootstrapScenes.h"
#include "CSVParsing/CSVParser.h"
#include "CSVParsing/Table.h"
#include "DailyLoginRewards/DailyLoginRewardsConfig.h"
#include "Domain/Inventory/StartingInventoryConfig.h"
#include "Domain/Level/LevelConfigValidation.h"
#include "Inventory/Presentation/InventoryItemPresentationConfig.h"
#include "ReactiveAssets/BattleReactiveAssets.h"
#include "engine/Engine.h"
#include "services/store/LocalStore.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace boot = Kavo::Ringfort::Bootstrapping;
namespace rf = Kavo::Ringfort;
using Kavo::Inventory::SerializableInventoryItemCollection;

namespace {

// The shipped data as the start-up's container sees it: the runner's reactive assets.
struct GameData : ::testing::Test {
    GameData() {
        // An asset file names its class, so the classes are registered before the first asset, the
        // runner, is loaded.
        boot::RegisterBootstrappingClasses(engine.Assets());
        runner = engine.Assets().Load<boot::ProjectBootstrapRunner>(boot::RunnerAssetPath);
    }
    // Returns the values of type T in the order of the runner's list, passing over assets that
    // have no value or one of another type. Finding nothing gives an empty vector and no failure,
    // so a test that uses an element by its index asserts the size first.
    template <class T> std::vector<sys::Ref<T>> All() const {
        std::vector<sys::Ref<T>> out;
        for (const auto& asset : runner->ReactiveAssets()) {
            if (asset->HasValue()) {
                sys::Ref<T> value;
                if (asset->GetValue().TryGet<T>(value) && value) {
                    out.push_back(value);
                }
            }
        }
        return out;
    }
    // Adds to out without clearing it, so calls for many collections build up one set in which a
    // repeated id counts once. Amounts are not looked at. The four lists hold items of different
    // types, hence a loop for each.
    static void ItemIds(const SerializableInventoryItemCollection& items, std::set<std::string>& out) {
        for (const auto& item : items.SimpleItems()) {
            out.insert(item.Id());
        }
        for (const auto& item : items.IntItems()) {
            out.insert(item.Id());
        }
        for (const auto& item : items.FloatItems()) {
            out.insert(item.Id());
        }
        for (const auto& item : items.BigNumberItems()) {
            out.insert(item.Id());
        }
    }

    testsupport::TempDir dir;
    testsupport::LogCapture log;
    // Members are built in the order they are declared: dir has to come before the engine, whose
    // options use its path, and log before it too, so that messages from loading are captured. The
    // runner comes after the engine and is released before it.
    engine::Engine engine{[this] {
        engine::EngineOptions options;
        options.persistentDataPath = dir.Path();
        return options;
    }()};
    sys::Ref<boot::ProjectBootstrapRunner> runner;
};

} // namespace

TEST_F(GameData, EveryShippedAssetLoadsAndTheRunnerListsEveryReactiveAsset) {
    namespace fs = std::filesystem;
    const fs::path root = engine.Assets().Root();
    std::set<std::string> listed;
    for (const auto& asset : runner->ReactiveAssets()) {
        listed.insert(asset->AssetPath());
    }
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        // Turns a file's place into the name that Load takes: BattlePass/SeasonPass.json under the
        // root becomes BattlePass/SeasonPass, with forward slashes on every platform.
        auto path = fs::relative(entry.path(), root).replace_extension("").generic_string();
        SCOPED_TRACE(path);
        // Plain data files (a store catalogue) are read by their own services, not as assets.
        if (!nlohmann::json::parse(std::ifstream(entry.path())).contains("class")) {
            continue;
        }
        auto asset = engine.Assets().Load<engine::Asset>(path);
        ASSERT_TRUE(asset);
        ++files;
        // The assets named here must load but stay off the runner's list. Any other reactive asset
        // must be on it, and an asset that is not reactive only has to load.
        const auto& installOnly = rf::Bootstrapping::BootstrapProjectInternal::BattlePassProductAssets;
        if (std::find(installOnly.begin(), installOnly.end(), path) != installOnly.end()) {
            EXPECT_FALSE(listed.contains(path)) << "the purchase step would make a product of it";
        } else if (std::dynamic_pointer_cast<Kavo::ReactiveAssets::ReadOnlyReactiveAsset<>>(asset)) {
            EXPECT_TRUE(listed.contains(asset->AssetPath())) << "not in the runner's list";
        }
    }
    // A lower bound, so that a wrong or nearly empty root cannot pass by having nothing to check;
    // 41 assets are enough.
    EXPECT_GT(files, 40u);
    EXPECT_EQ(log->Count(sys::LogLevel::Error), 0u);
}

TEST_F(GameData, LevelsEnemiesHeroesAndSkillsArePlayable) {
    auto levels = All<rf::Level::LevelConfigCollection>();
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(rf::Level::ValidateLevelConfigs(*levels[0]), std::vector<std::string>{});
    // The loop over levels below starts at index 1, so two entries are the fewest that give it a
    // level to check.
    ASSERT_GE(levels[0]->LevelConfigs.size(), 2u);

    std::set<std::string> enemyIds;
    for (const auto& enemy : All<rf::Enemies::EnemyConfig>()) {
        SCOPED_TRACE(enemy->Id);
        // Inserting reports false in second when the id is already in the set, which is how a
        // repeated id shows.
        EXPECT_TRUE(enemyIds.insert(enemy->Id).second) << "repeated id";
        EXPECT_GT(enemy->Health, 0);
        EXPECT_GT(enemy->MovementSpeed, 0.0f);
        EXPECT_GT(enemy->Damage, 0.0f);
        EXPECT_GT(enemy->AttacksPerSecond, 0.0f);
    }
    // Filled before the heroes and levels are checked, since both refer to skills by id.
    std::set<std::string> skillIds;
    for (const auto& skill : All<rf::Skills::SkillConfig>()) {
        SCOPED_TRACE(skill->Id);
        EXPECT_TRUE(skillIds.insert(skill->Id).second) << "repeated id";
        if (auto shot = std::dynamic_pointer_cast<rf::Skills::ProjectileSkillConfig>(skill)) {
            EXPECT_GT(shot->AttacksPerSecond, 0.0f);
            EXPECT_GT(shot->ProjectileDamage, 0.0f);
            EXPECT_GT(shot->ProjectileMovementSpeed, 0.0f);
            EXPECT_GT(shot->MaxTravelDistance, 0.0f);
        }
        // A separate check and not an else, because one skill can be both a projectile and
        // levelable.
        if (auto levelled = std::dynamic_pointer_cast<rf::Skills::ILevelableSkillConfig>(skill)) {
            EXPECT_GE(levelled->MaxLevel(), 1);
            // Levels count from 1 up to and including the highest: with a MaxLevel of 3, the
            // weights of levels 1, 2 and 3 must all be above zero.
            for (int level = 1; level <= levelled->MaxLevel(); ++level) {
                EXPECT_GT(levelled->GetWeight(level), 0) << "level " << level;
            }
        }
    }
    std::set<std::string> heroIds;
    for (const auto& hero : All<rf::Heroes::HeroConfig>()) {
        SCOPED_TRACE(hero->Id);
        EXPECT_TRUE(heroIds.insert(hero->Id).second) << "repeated id";
        // A hero and the skill choice that grants it share one id, so the hero's own id is looked
        // up among the skills.
        EXPECT_TRUE(skillIds.contains(hero->Id)) << "no skill choice grants this hero";
        EXPECT_GE(hero->LevelConfigs.size(), 2u);
        for (const auto& id : hero->DefaultEnabledSkillIds) {
            EXPECT_TRUE(skillIds.contains(id)) << id;
        }
        for (const auto& id : hero->LevelUpSkillIds) {
            EXPECT_TRUE(skillIds.contains(id)) << id;
        }
    }
    // An exact match, so adding, removing or renaming a hero means changing this line too.
    EXPECT_EQ(heroIds, (std::set<std::string>{"gunner", "flamer"}));
    for (std::size_t n = 1; n < levels[0]->LevelConfigs.size(); ++n) {
        const auto& level = *levels[0]->LevelConfigs[n];
        SCOPED_TRACE("level " + std::to_string(n));
        EXPECT_GT(level.PlayerTapDamage, 0.0f);
        for (const auto& id : level.GeneralSkillChoiceIds) {
            EXPECT_TRUE(skillIds.contains(id)) << id;
        }
        // Waves, like levels, are checked from index 1; the entry at index 0 is passed over.
        for (std::size_t w = 1; w < level.WaveConfigs.size(); ++w) {
            for (const auto& spawn : level.WaveConfigs[w].SpawnableEnemies) {
                EXPECT_TRUE(enemyIds.contains(spawn.Id)) << "wave " << w << ": " << spawn.Id;
                EXPECT_GT(spawn.Weight, 0);
            }
        }
    }
}

TEST_F(GameData, EveryItemTheGameGrantsHasItsPresentation) {
    std::set<std::string> presented;
    for (const auto& config : All<Kavo::Inventory::InventoryItemPresentationConfig>()) {
        EXPECT_TRUE(presented.insert(config->TypeId()).second) << config->TypeId();
        EXPECT_FALSE(config->Singular().empty()) << config->TypeId();
        EXPECT_FALSE(config->Plural().empty()) << config->TypeId();
    }
    // These four ids are required whatever the configs say. The loops below add those found in
    // kill rewards, reward skills, battle pass tracks, daily rewards and the starting inventory.
    std::set<std::string> granted = {"soft-currency", "hard-currency", "match-currency", "hero-experience"};
    for (const auto& enemy : All<rf::Enemies::EnemyConfig>()) {
        ItemIds(enemy->KillReward, granted);
    }
    for (const auto& skill : All<rf::Skills::ItemRewardSkillConfig>()) {
        ItemIds(skill->Reward, granted);
    }
    for (const auto& pass : All<Kavo::BattlePass::BattlePassConfig>()) {
        for (const auto& track : pass->Tracks) {
            for (const auto& rewards : track->RewardsPerLevel) {
                ItemIds(rewards, granted);
            }
        }
    }
    for (const auto& daily : All<Kavo::DailyLoginRewards::DailyLoginRewardsConfig>()) {
        for (const auto& rewards : daily->Rewards) {
            ItemIds(rewards, granted);
        }
    }
    auto starting = All<Kavo::Quarrykin::Inventory::StartingInventoryConfig>();
    ASSERT_EQ(starting.size(), 1u);
    ItemIds(starting[0]->StartingInventory, granted);
    // The check goes one way: a granted item needs a presentation, but a presentation for an item
    // that nothing grants is no failure.
    for (const auto& id : granted) {
        EXPECT_TRUE(presented.contains(id)) << id;
    }
}

TEST_F(GameData, TheBattlePassIsValidWithAFreeTrackAndOneBoughtWithAStoreProduct) {
    auto passes = All<Kavo::BattlePass::BattlePassConfig>();
    ASSERT_EQ(passes.size(), 1u);
    const auto& pass = *passes[0];
    EXPECT_NO_THROW(pass.Validate());
    ASSERT_EQ(pass.Tracks.size(), 2u);
    EXPECT_TRUE(pass.Tracks[0]->IsUnlockedByDefault);
    EXPECT_FALSE(pass.Tracks[0]->Purchase);
    EXPECT_FALSE(pass.Tracks[1]->IsUnlockedByDefault);
    const auto& premium = pass.Tracks[1]->Purchase;
    ASSERT_TRUE(premium);
    // The premium track's product must be the one and only entry of this list, the same list whose
    // assets the first test keeps off the runner's.
    EXPECT_EQ(boot::BootstrapProjectInternal::BattlePassProductAssets,
              std::vector<std::string>{premium->AssetPath()});
    const auto catalogue =
        services::LocalStore::LoadCatalogue(engine.Assets().Root() + "/Services/StoreCatalogue.json");
    // The asset and the catalogue are tied together only by the product's id, so an id changed on
    // one side alone is caught here.
    const auto sold = std::find_if(catalogue.begin(), catalogue.end(),
                                   [&](const auto& entry) { return entry.definition.id == premium->Id(); });
    ASSERT_NE(sold, catalogue.end()) << premium->Id();
    EXPECT_EQ(sold->definition.type, services::ProductType::Consumable);
}

TEST_F(GameData, TheGameCannotImportADesignTable) {
    // Loaded by its path and not through All, because Import belongs to the reactive asset and All
    // returns only the values inside.
    auto asset =
        engine.Assets().Load<Kavo::BattlePass::BattlePassConfigReactiveAsset>("BattlePass/SeasonPass");
    const auto before = asset->Default()->RequiredProgressPerLevel;
    const auto table = Kavo::CSVParsing::Table::FromRows(Kavo::CSVParsing::CSVParser::GetRows(
        testsupport::ReadFile(engine.Assets().Root() + "/BattlePass/BattlePasses.csv")));
    try {
        asset->Import(table);
        // Reached only if Import returns without throwing. The try block is written out so that
        // the message can be compared; an exception of another type is not caught here and fails
        // the test.
        ADD_FAILURE() << "the game imported a table";
    } catch (const sys::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "ReflectionSet is only available in editor mode");
    }
    // The refusal must also leave the config as it was, with no part of the table taken over.
    EXPECT_EQ(asset->Default()->RequiredProgressPerLevel, before);
}

TEST_F(GameData, DailyLoginRewardsHaveOneRewardForEachOfTheSevenDays) {
    auto configs = All<Kavo::DailyLoginRewards::DailyLoginRewardsConfig>();
    ASSERT_EQ(configs.size(), 1u);
    // A size of 7 means reward indexes 0 to 6, and the loop below makes sure that none of those
    // days is empty.
    ASSERT_EQ(configs[0]->Rewards.size(), 7u);
    for (const auto& rewards : configs[0]->Rewards) {
        EXPECT_FALSE(rewards.Items().empty());
    }
}
