// Animations that loop while a flag says so: Play sets the flag and runs PlayInternal, Stop
// clears it and resets.
#pragma once

#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/math/Vector2.h"
#include "tasks/TaskCompletionSource.h"
#include "tween/Tween.h"

#include <cstdint>
#include <memory>

namespace Kavo::Animations {

class SerializableLoopingAnimation : public virtual sys::Object {
public:
    bool IsPlaying() const { return isPlaying_; }
    void SetIsPlaying(bool value) { isPlaying_ = value; }

    engine::Routine Play();
    void Stop();

    virtual tasks::Task<> PlayInternal() = 0;
    virtual void Reset() = 0;

private:
    bool isPlaying_ = false;
};

// Breathes the target's uniform scale between the two ends of scaleRange, without end.
class SmoothScaleLoopingAnimation : public SerializableLoopingAnimation {
public:
    sys::Ref<engine::Transform> target;
    float originalScale = 1.0f;
    engine::Vector2 scaleRange{0.9f, 1.1f};
    float duration = 2.0f;

    SmoothScaleLoopingAnimation() = default;
    SmoothScaleLoopingAnimation(const SmoothScaleLoopingAnimation&) = delete;
    ~SmoothScaleLoopingAnimation() override;

    tasks::Task<> PlayInternal() override;
    void Reset() override;

private:
    void CompleteSequence();
    void StartLoop(std::uint64_t id, sys::Ref<tasks::TaskCompletionSource<>> done);
    std::shared_ptr<tween::Tween> sequence_;
    std::uint64_t playId_ = 0;
};

} // namespace Kavo::Animations
