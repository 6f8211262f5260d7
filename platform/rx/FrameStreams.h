// Per-frame streams. The player loop feeds them once per frame through the Publish hooks; each
// gives the frame count of the frame being run.
#pragma once

#include "rx/Core.h"

#include <cstdint>

namespace rx {

class FrameStreams {
public:
    // Called by the player loop in its update phase, after the behaviours' Update.
    static void PublishUpdate(std::int64_t frame);
    // Called by the player loop in its late-update phase.
    static void PublishLateUpdate(std::int64_t frame);
    // Called by the player loop after each fixed (physics) step.
    static void PublishFixedUpdate(std::int64_t frame);
};

// A subscriber taken during a frame's update hears from the next frame on.
sys::Ref<IObservable<std::int64_t>> EveryUpdate();
sys::Ref<IObservable<std::int64_t>> EveryLateUpdate();
sys::Ref<IObservable<std::int64_t>> EveryFixedUpdate();

} // namespace rx
