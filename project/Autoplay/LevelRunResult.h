// What the automated player reports of one played level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Kavo::Ringfort::Autoplay {

struct LevelRunResult {
    std::int32_t Level = 0;
    bool Won = false;
    std::int32_t Wave = 0;
    std::int32_t MaxWave = 0;
    // Engine time from the level's start to its end.
    double SimulatedSeconds = 0.0;
    std::int32_t Kills = 0;
    std::int32_t Taps = 0;
    std::vector<std::string> Skills;

    // "level 1: won, wave 3/3, 62.4 s, 41 kills, 198 taps, skills: a, b"; the same in every culture.
    std::string ToLine() const;
    bool operator==(const LevelRunResult&) const = default;
};

} // namespace Kavo::Ringfort::Autoplay
