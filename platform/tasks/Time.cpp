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
}

} // namespace tasks
