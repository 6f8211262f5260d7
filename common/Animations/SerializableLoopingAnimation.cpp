/*
 * Runs an endless scaling loop, led in by a half-length tween when the target is not yet at the
 * low end. sequence_ holds whichever tween is current, and playId_ marks the current play, so a
 * callback from an earlier one can tell that it is stale. The task behind Play completes when that
 * play is ended.
 */
#include "Animations/SerializableLoopingAnimation.h"

#include "engine/tweening/TweenShortcuts.h"
#include "engine/tweening/Tweens.h"
#include "tasks/TaskCompletionSource.h"

namespace Kavo::Animations {

engine::Routine SerializableLoopingAnimation::Play() {
    isPlaying_ = true;
    co_await PlayInternal();
}

void SerializableLoopingAnimation::Stop() {
    // Lowered before Reset, whose tween completion can run listeners.
    isPlaying_ = false;
    Reset();
}

SmoothScaleLoopingAnimation::~SmoothScaleLoopingAnimation() {
    // The new id keeps a late listener from starting a loop on an object being destroyed, and the
    // kill does not jump to the end scale.
    ++playId_;
    if (sequence_ && sequence_->IsActive()) {
        sequence_->Kill(false);
    }
}

void SmoothScaleLoopingAnimation::CompleteSequence() {
    // The lead-in's completion must not start the loop of a play that is being ended.
    ++playId_;
    auto held = std::move(sequence_);
    sequence_ = nullptr;
    if (held && held->IsActive()) {
        held->Kill(true);
    }
}

void SmoothScaleLoopingAnimation::StartLoop(std::uint64_t id, sys::Ref<tasks::TaskCompletionSource<>> done) {
    // A stale play still completes its task, or its awaiter would wait forever.
    if (id != playId_ || !target) {
        done->TrySetResult();
        return;
    }
    // An endless tween nested in a sequence would play once, so the loop runs on its own.
    auto breathe = engine::DOScale(target, scaleRange.y, duration);
    breathe->SetEase(tween::Ease::InOutQuad);
    // With a range of 0.9 to 1.1 and a duration of 1, the scale rises for one second and falls for
    // the next, without end.
    breathe->SetLoops(-1, tween::LoopType::Yoyo);
    engine::SetLink(breathe, sys::Ref<engine::Component>(target));
    breathe->AddFinishedListener([done](bool) { done->TrySetResult(); });
    sequence_ = breathe;
}

tasks::Task<> SmoothScaleLoopingAnimation::PlayInternal() {
    CompleteSequence();
    // Read after CompleteSequence, which raises the id; an earlier copy would be stale and
    // StartLoop would give up.
    const std::uint64_t id = playId_;
    auto done = sys::MakeRef<tasks::TaskCompletionSource<>>();
    // Only x is compared, as the scale is treated as uniform.
    if (target->LocalScale().x != scaleRange.x) {
        auto toLow = engine::DOScale(target, scaleRange.x, duration / 2.0f);
        toLow->SetEase(tween::Ease::InOutQuad);
        engine::SetLink(toLow, sys::Ref<engine::Component>(target));
        toLow->AddFinishedListener([this, id, done](bool completed) {
            if (completed) {
                StartLoop(id, done);
            } else {
                done->TrySetResult();
            }
        });
        sequence_ = toLow;
    } else {
        StartLoop(id, done);
    }
    return done->Task();
}

void SmoothScaleLoopingAnimation::Reset() {
    // Comes first because completing a tween writes its end scale, which would replace the
    // original scale.
    CompleteSequence();
    if (target) {
        target->SetLocalScale({originalScale, originalScale, originalScale});
    }
}

} // namespace Kavo::Animations
