// What is kept of the lucky draw: the event current when last saved (empty text for none, absent
// in a new record), the slots won since it or its cycle started, in claim order, and the default
// event's cycle index. In the save serializer's record form, three members; a record of two reads
// with index 0 and an absent list as an empty one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Kavo::LuckyDraw {

struct LuckyDrawSaveData {
    std::optional<std::string> LastEventId;
    std::vector<std::int32_t> ClaimedSlotsSinceLastEventStart;
    std::int32_t CurrentRestartCycleIndex = 0;

    template <class V> void Describe(V& v) {
        v("LastEventId", LastEventId);
        v("ClaimedSlotsSinceLastEventStart", ClaimedSlotsSinceLastEventStart);
        v("CurrentRestartCycleIndex", CurrentRestartCycleIndex);
    }
};

} // namespace Kavo::LuckyDraw
