// The saved energy: the amount, the refill clock and the end of the latest infinite-energy period
// (whether that period runs follows from its end). An empty record is a new player. In the save
// serializer's record form: member count 3, sizes 4, 16, 16, then the members (40 bytes); a
// member whose stated size is not its own makes the record unreadable.
#pragma once

#include "system/DateTimeOffset.h"

#include <cstdint>

namespace Kavo::Energy {

struct EnergySaveData {
    std::int32_t Energy = 0;
    sys::DateTimeOffset LastEnergyRefillTime;
    sys::DateTimeOffset InfiniteEnergyEndTime;

    template <class V> void Describe(V& v) {
        v("Energy", Energy);
        v("LastEnergyRefillTime", LastEnergyRefillTime);
        v("InfiniteEnergyEndTime", InfiniteEnergyEndTime);
    }
};

} // namespace Kavo::Energy
