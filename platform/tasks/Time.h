// The frame clock of one player loop: scaled and unscaled frame deltas and times, the time scale,
// the frame count, real time since start-up, and the fixed steps that scaled time completes.
#pragma once

#include <cstdint>

namespace tasks {

class Time {
public:
    // A frame's delta is capped at a third of a second, so a return from the background does not
    // replay minutes of play in one frame.
    static constexpr float DefaultMaximumDeltaTime = 1.0f / 3.0f;

    static constexpr float DefaultFixedDeltaTime = 0.02f;

    // The capped frame delta times the time scale; the fixed delta during a fixed step.
    float DeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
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

    // Scaled seconds per fixed step. Throws ArgumentOutOfRangeException unless positive.
    float FixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float seconds);
    // The scaled time the fixed steps have reached: a multiple of the fixed delta, at most ScaledTime.
    double FixedTime() const { return fixedTime_; }
    // True while the loop runs a fixed step.
    bool InFixedTimeStep() const { return inFixedStep_; }
    // Fixed steps run so far.
    std::int64_t FixedStepCount() const { return fixedStepCount_; }

    // Starts a frame of `realDeltaSeconds` real time (the player loop calls this). A negative or
    // NaN delta counts as zero.
    void BeginFrame(double realDeltaSeconds);
    // Starts the next fixed step that the frame's scaled time completes; false (and the fixed steps
    // end) when there is none. A frame adds at most MaximumDeltaTime of fixed time, which caps the
    // steps per frame (17 at the defaults).
    bool BeginFixedStep();

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    float maximumDeltaTime_ = DefaultMaximumDeltaTime;
    double scaledTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double realtime_ = 0.0;
    std::int32_t frameCount_ = 0;
    float fixedDeltaTime_ = DefaultFixedDeltaTime;
    double fixedTime_ = 0.0;
    // Scaled time not yet taken by fixed steps.
    double fixedAccumulator_ = 0.0;
    std::int64_t fixedStepCount_ = 0;
    bool inFixedStep_ = false;
};

} // namespace tasks
