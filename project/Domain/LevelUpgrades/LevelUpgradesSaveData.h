// The level each level upgrade has reached, by upgrade id.
#pragma once

#include "system/OrderedMap.h"

#include <cstdint>
#include <string>

namespace Kavo::Ringfort::LevelUpgrades {

struct LevelUpgradesSaveData {
    sys::OrderedMap<std::string, std::int32_t> LevelsPerId;

    template <class V> void Describe(V& v) { v("LevelsPerId", LevelsPerId); }
};

} // namespace Kavo::Ringfort::LevelUpgrades
