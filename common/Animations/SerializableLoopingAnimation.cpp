#include "Animations/SerializableLoopingAnimation.h"

#include "engine/tweening/TweenShortcuts.h"
#include "engine/tweening/Tweens.h"
#include "tasks/TaskCompletionSource.h"

namespace Kavo::Animations {

engine::Routine SerializableLoopingAnimation::Play() {
    isPlaying = true;
    co_await PlayInternal();
}

void SerializableLoopingAnimation::Stop() {
    isPlaying = false;
    Reset();
}

SmoothScaleLoopingAnimation::~SmoothScaleLoopingAnimation() {
    ++playId;
    if (sequence && sequence->IsActive()) {
        sequence->Kill(false);
    }
}

void SmoothScaleLoopingAnimation::CompleteSequence() {
    // The lead-in's completion must not start the loop of a play that is being ended.
    ++playId;
    auto held = std::move(sequence);
    sequence = nullptr;
    if (held && held->IsActive()) {
        held->Kill(true);
    }
}

void SmoothScaleLoopingAnimation::StartLoop(std::uint64_t id, sys::Ref<tasks::TaskCompletionSource<>> done) {
    if (id != playId || !target) {
        done->TrySetResult();
        return;
    }
    // An endless tween nested in a sequence would play once, so the loop runs on its own.
    auto breathe = engine::DOScale(target, scaleRange.y, duration);
    breathe->SetEase(tween::Ease::InOutQuad);
    breathe->SetLoops(-1, tween::LoopType::Yoyo);
    engine::SetLink(breathe, sys::Ref<engine::Component>(target));
    breathe->AddFinishedListener([done](bool) { done->TrySetResult(); });
    sequence = breathe;
}

tasks::Task<> SmoothScaleLoopingAnimation::PlayInternal() {
    CompleteSequence();
    const std::uint64_t id = playId;
    auto done = sys::MakeRef<tasks::TaskCompletionSource<>>();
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
        sequence = toLow;
    } else {
        StartLoop(id, done);
    }
    return done->Task();
}

void SmoothScaleLoopingAnimation::Reset() {
    CompleteSequence();
    if (target) {
        target->SetLocalScale({originalScale, originalScale, originalScale});
    }
}

} // namespace Kavo::Animations
