// The designer data of levels and their waves. Entry 0 of the level list and of each wave list is
// never played: levels and waves count from 1.
#pragma once

#include "system/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Kavo::Ringfort::Level {

struct SpawnableEnemyConfig {
    std::string Id;
    std::int32_t Weight = 0;
    std::int32_t Worth = 0;
    float XPositionSpawnRange[2] = {-4.0f, 4.0f};
    float YPositionSpawnRange[2] = {7.0f, 9.0f};
};

struct WaveConfig {
    std::int32_t TotalSpawnWorth = 0;
    float DelayBetweenSpawnsSecondRange[2] = {0.0f, 0.0f};
    float EnemyMaxHealthMultiplier = 1.0f;
    std::vector<SpawnableEnemyConfig> SpawnableEnemies;
};

class LevelConfig final : public sys::Object {
public:
    std::int32_t PlayerHealth = 0;
    float PlayerTapDamage = 0.0f;
    std::vector<WaveConfig> WaveConfigs;
    std::vector<std::string> GeneralSkillChoiceIds;
};

class LevelConfigCollection final : public sys::Object {
public:
    std::vector<sys::Ref<LevelConfig>> LevelConfigs;
};

} // namespace Kavo::Ringfort::Level
