// The session facts as a save record of their own: the count and the last session's start. (This
// game keeps them in the meta save data instead.)
#pragma once

#include "system/DateTimeOffset.h"

#include <cstdint>

namespace Kavo::Sessions {

struct SessionSaveData {
    std::int32_t SessionCount = 0;
    sys::DateTimeOffset LastSessionStartTimestamp;

    template <class V> void Describe(V& v) {
        v("SessionCount", SessionCount);
        v("LastSessionStartTimestamp", LastSessionStartTimestamp);
    }
};

} // namespace Kavo::Sessions
