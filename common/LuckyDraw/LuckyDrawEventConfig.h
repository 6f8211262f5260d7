// One timed lucky draw event: its window in Unix seconds (UTC), the reward set it runs, and for
// the default event, which repeats whenever no other event runs or is coming, the pause between
// its cycles.
#pragma once

#include "system/Object.h"

#include <cstdint>
#include <string>

namespace Kavo::LuckyDraw {

class LuckyDrawEventConfig final : public sys::Object {
public:
    std::string Id;
    // For the default event, the first cycle's window; every cycle is as long.
    std::int64_t StartTimestampInSeconds = 0;
    std::int64_t EndTimestampInSeconds = 0;
    std::string RewardConfigId;
    std::int64_t RestartWaitTimeInSeconds = 0;
    bool IsDefault = false;
};

} // namespace Kavo::LuckyDraw
