#include "engine/physics2d/FixedStepper.h"

namespace engine::physics2d {

int FixedStepper::Advance(float engineDeltaTime, float multiplier) {
    if (engineDeltaTime > 0.0f) {
        accumulated_ += engineDeltaTime;
    }
    int ticks = 0;
    // The small tolerance keeps a frame of exactly one fixed delta (summed in float) from slipping a tick.
    while (fixedDelta_ > 0.0f && accumulated_ + 1e-7 >= fixedDelta_) {
        accumulated_ -= fixedDelta_;
        ++ticks;
        if (multiplier > 0.0f) {
            world_->Step(multiplier * fixedDelta_);
        }
    }
    if (accumulated_ < 0.0) {
        accumulated_ = 0.0;
    }
    return ticks;
}

} // namespace engine::physics2d
