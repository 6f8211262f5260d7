// How many waits are queued on a loop at all its points: zero once nothing of a disposed owner
// is left running.
#pragma once

#include "tasks/PlayerLoop.h"

#include <cstddef>

namespace testsupport {

inline std::size_t PendingWaits(const tasks::PlayerLoop& loop) {
    std::size_t count = 0;
    for (std::size_t t = 0; t < tasks::PlayerLoopTimingCount; ++t) {
        count += loop.PendingCount(static_cast<tasks::PlayerLoopTiming>(t));
    }
    return count;
}

} // namespace testsupport
