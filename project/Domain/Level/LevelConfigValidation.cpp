/*
 * Walks every played level and wave and gathers all problems in one pass instead of stopping at
 * the first. Where one fault would make the further checks pointless, it skips ahead to the next
 * level or wave.
 */
#include "Domain/Level/LevelConfigValidation.h"

#include <cmath>

namespace Kavo::Ringfort::Level {

std::vector<std::string> ValidateLevelConfigs(const LevelConfigCollection& levels) {
    std::vector<std::string> problems;
    // With fewer than two entries the loop below has no index to visit, so this is the only
    // message given.
    if (levels.LevelConfigs.size() < 2) {
        problems.push_back("there is no level to play (entry 0 is never played)");
    }
    for (std::size_t l = 1; l < levels.LevelConfigs.size(); ++l) {
        const auto& level = levels.LevelConfigs[l];
        const std::string name = "level " + std::to_string(l);
        if (!level) {
            problems.push_back(name + " is missing");
            continue;
        }
        if (level->PlayerHealth <= 0) {
            problems.push_back(name + " gives the player no health (" + std::to_string(level->PlayerHealth) +
                               ")");
        }
        if (level->WaveConfigs.size() < 2) {
            problems.push_back(name + " has no wave to play (entry 0 is never played)");
        }
        for (std::size_t w = 1; w < level->WaveConfigs.size(); ++w) {
            const auto& wave = level->WaveConfigs[w];
            const std::string waveName = name + ", wave " + std::to_string(w);
            if (wave.TotalSpawnWorth <= 0) {
                problems.push_back(waveName + " has no spawn worth (" + std::to_string(wave.TotalSpawnWorth) +
                                   ")");
                continue;
            }
            bool fits = false;
            for (const auto& enemy : wave.SpawnableEnemies) {
                // The spawner compares worth with the remaining budget in the same way, and at the
                // first spawn that is the whole total. With a total of 10, an enemy worth 10 fits
                // and one worth 11 does not; a weight of 0 still counts, a negative one does not.
                fits = fits || (enemy.Worth <= wave.TotalSpawnWorth && enemy.Weight >= 0);
            }
            if (!fits) {
                problems.push_back(waveName + " fits none of its enemies within its spawn worth of " +
                                   std::to_string(wave.TotalSpawnWorth));
            }
            const float minDelay = wave.DelayBetweenSpawnsSecondRange[0];
            const float maxDelay = wave.DelayBetweenSpawnsSecondRange[1];
            // NaN fails every comparison, so the negated tests catch it as well as negative
            // values; isfinite then rejects infinity.
            if (!(minDelay >= 0.0f) || !(maxDelay >= 0.0f) || !std::isfinite(minDelay) ||
                !std::isfinite(maxDelay)) {
                problems.push_back(waveName + " has a delay between spawns that is negative or not a number");
            }
        }
    }
    return problems;
}

} // namespace Kavo::Ringfort::Level
