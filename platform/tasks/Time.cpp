#include "tasks/Time.h"

#include "system/Exceptions.h"

#include <algorithm>
#include <cmath>

namespace tasks {

void Time::SetTimeScale(float scale) {
    if (!(scale >= 0.0f)) {
        throw sys::ArgumentOutOfRangeException("The time scale must not be negative.");
    }
    timeScale_ = scale;
}

void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f)) {
        throw sys::ArgumentOutOfRangeException("The maximum frame delta must be positive.");
    }
    maximumDeltaTime_ = seconds;
}

void Time::SetFixedDeltaTime(float seconds) {
    if (!(seconds > 0.0f)) {
        throw sys::ArgumentOutOfRangeException("The fixed delta must be positive.");
    }
    fixedDeltaTime_ = seconds;
}

bool Time::BeginFixedStep() {
    // The small tolerance keeps frames that sum to exactly one fixed delta (in float) from slipping a step.
    if (fixedAccumulator_ + 1e-7 < static_cast<double>(fixedDeltaTime_)) {
        inFixedStep_ = false;
        return false;
    }
    fixedAccumulator_ = std::max(0.0, fixedAccumulator_ - fixedDeltaTime_);
    fixedTime_ += fixedDeltaTime_;
    ++fixedStepCount_;
    inFixedStep_ = true;
    return true;
}

void Time::BeginFrame(double realDeltaSeconds) {
    if (!(realDeltaSeconds > 0.0)) {
        realDeltaSeconds = 0.0;
    }
    ++frameCount_;
    realtime_ += realDeltaSeconds;
    unscaledDeltaTime_ =
        static_cast<float>(std::min(realDeltaSeconds, static_cast<double>(maximumDeltaTime_)));
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    scaledTime_ += deltaTime_;
    // At most the maximum delta of fixed time per frame, also at a high time scale, so that the
    // steps of one frame stay bounded.
    fixedAccumulator_ += std::min(deltaTime_, maximumDeltaTime_);
}

} // namespace tasks
