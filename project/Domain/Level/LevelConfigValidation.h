// What makes a level list unplayable: a played level without health, a played wave without a
// budget or with no enemy that fits it. Entry 0 of each list is never played and is not checked.
#pragma once

#include "Domain/Level/LevelConfig.h"

#include <string>
#include <vector>

namespace Kavo::Ringfort::Level {

// One text per problem, naming the level and wave; empty when every played level can be played.
std::vector<std::string> ValidateLevelConfigs(const LevelConfigCollection& levels);

} // namespace Kavo::Ringfort::Level
