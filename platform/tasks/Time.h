// The frame clock of one player loop: scaled and unscaled frame deltas and times, the time scale,
// the frame count and real time since start-up.
#pragma once

#include <cstdint>

namespace tasks {

class Time {
public:
    // A frame's delta is capped at a third of a second, so a return from the background does not
    // replay minutes of play in one frame.
    static constexpr float DefaultMaximumDeltaTime = 1.0f / 3.0f;

    // The capped frame delta times the time scale.
    float DeltaTime() const { return deltaTime_; }
    // The capped frame delta.
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    float TimeScale() const { return timeScale_; }
    // Takes effect from the next frame. Throws ArgumentOutOfRangeException for a negative or NaN scale.
    void SetTimeScale(float scale);
    // The sum of the scaled deltas.
    double ScaledTime() const { return scaledTime_; }
    // The sum of the unscaled (capped) deltas.
    double UnscaledTime() const { return unscaledTime_; }
    // Frames started so far: 1 during the first frame.
    std::int32_t FrameCount() const { return frameCount_; }
    // The sum of the real frame deltas, uncapped.
    double RealtimeSinceStartup() const { return realtime_; }
    float MaximumDeltaTime() const { return maximumDeltaTime_; }
    void SetMaximumDeltaTime(float seconds);

    // Starts a frame of `realDeltaSeconds` real time (the player loop calls this). A negative or
    // NaN delta counts as zero.
    void BeginFrame(double realDeltaSeconds);

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    float maximumDeltaTime_ = DefaultMaximumDeltaTime;
    double scaledTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double realtime_ = 0.0;
    std::int32_t frameCount_ = 0;
};

} // namespace tasks
