// Turns engine time into fixed physics steps: each fixed tick of `FixedDelta` engine seconds advances the
// world by multiplier x FixedDelta, and none at a multiplier of 0 or below (the battle then stands still).
#pragma once

#include "engine/physics2d/World.h"

namespace engine::physics2d {

class FixedStepper {
public:
    explicit FixedStepper(World& world, float fixedDelta = 0.02f) : world_(&world), fixedDelta_(fixedDelta) {}

    // Adds engine time and runs the fixed ticks it completes; returns the number of ticks (stepped or not).
    int Advance(float engineDeltaTime, float multiplier);

    float FixedDelta() const { return fixedDelta_; }
    void SetFixedDelta(float fixedDelta) { fixedDelta_ = fixedDelta; }
    // Engine time carried over to the next tick.
    double Accumulated() const { return accumulated_; }
    void Reset() { accumulated_ = 0.0; }

private:
    World* world_;
    float fixedDelta_;
    double accumulated_ = 0.0;
};

} // namespace engine::physics2d
