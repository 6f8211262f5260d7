// The engine's frame clock: the tasks layer's Time of the engine's player loop, behind the
// original engine's static names.
#pragma once

#include "tasks/Time.h"

#include <cstdint>

namespace engine {

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Scaled seconds since start-up (the original's Time.time: the sum of the scaled deltas).
    static float ScaledTime();
    static float UnscaledTime();
    static float RealtimeSinceStartup();
    static std::int32_t FrameCount();
    static float MaximumDeltaTime();
    // Scaled seconds per fixed step (0.02 by default); DeltaTime reads it during a fixed step.
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // Scaled seconds reached by the fixed steps.
    static float FixedTime();
    static bool InFixedTimeStep();
    // The loop's clock itself.
    static tasks::Time& Clock();
};

} // namespace engine
