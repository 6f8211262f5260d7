// Where the player stands on the daily reward ladder and when the last reward was claimed.
#pragma once

#include "system/DateTimeOffset.h"

#include <cstdint>

namespace Kavo::DailyLoginRewards {

struct DailyLoginRewardsSaveData {
    std::int32_t CurrentRewardIndex = 0;
    sys::DateTimeOffset LastClaimedDate;

    template <class V> void Describe(V& v) {
        v("CurrentRewardIndex", CurrentRewardIndex);
        v("LastClaimedDate", LastClaimedDate);
    }
};

} // namespace Kavo::DailyLoginRewards
