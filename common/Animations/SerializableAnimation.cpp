/*
 * Starts, skips and ends the animations that handlers play. Play awaits the task that Begin
 * returns and then calls the completion. The tween kinds share one order: Reset ends the previous
 * tween, the start value is written, and the new tween is linked to its target and stored through
 * Hold. The clip kind waits out the clip's length instead, and the composite forwards each call to
 * its children.
 */
#include "Animations/SerializableAnimation.h"

#include "engine/GameObject.h"
#include "engine/tweening/TweenShortcuts.h"
#include "engine/tweening/Tweens.h"
#include "tasks/Awaitables.h"
#include "tasks/WhenAll.h"

namespace Kavo::Animations {

engine::Routine SerializableAnimation::Play(std::function<void()> onComplete) {
    co_await Begin();
    if (onComplete) {
        onComplete();
    }
}

void SerializableAnimation::CompleteTween() {
    // The field is emptied before the kill because completing a tween can run callbacks. One that
    // begins the animation again stores a new tween, which must not be cleared afterwards.
    auto held = std::move(sequence_);
    sequence_ = nullptr;
    if (held && held->IsActive()) {
        held->Kill(true);
    }
}

// Replaces the stored tween without ending it, so each caller resets first.
tasks::Task<> SerializableAnimation::Hold(std::shared_ptr<tween::Tween> tween) {
    sequence_ = tween;
    return engine::ToTask(tween);
}

tasks::Task<> FadeInUIAnimation::Begin() {
    // Must come before the start value: completing an old fade writes its end alpha, which would
    // overwrite the 0 set next.
    Reset();
    fadeTarget->SetAlpha(0.0f);
    auto tween = engine::DOFade(fadeTarget, 1.0f, durationInSeconds);
    tween->SetEase(tween::Ease::Linear);
    engine::SetLink(tween, fadeTarget);
    return Hold(tween);
}

void FadeInUIAnimation::Skip() {
    Reset();
    fadeTarget->SetAlpha(1.0f);
}

tasks::Task<> FadeOutUIAnimation::Begin() {
    Reset();
    fadeTarget->SetAlpha(1.0f);
    auto tween = engine::DOFade(fadeTarget, 0.0f, durationInSeconds);
    tween->SetEase(tween::Ease::Linear);
    // The target stays at full alpha during the delay, which counts towards the task: a delay of
    // 0.5 and a duration of 0.2 complete after about 0.7 seconds.
    tween->SetDelay(delayInSeconds);
    engine::SetLink(tween, fadeTarget);
    return Hold(tween);
}

void FadeOutUIAnimation::Skip() {
    Reset();
    fadeTarget->SetAlpha(0.0f);
}

tasks::Task<> SlideAnimation::Begin() {
    Reset();
    slideTarget->SetPivot(startPivot);
    auto tween = engine::DOPivot(slideTarget, endPivot, durationInSeconds);
    tween->SetEase(tween::Ease::OutQuad);
    engine::SetLink(tween, sys::Ref<engine::Component>(slideTarget));
    return Hold(tween);
}

void SlideAnimation::Skip() {
    Reset();
    slideTarget->SetPivot(endPivot);
}

tasks::Task<> PopUpAnimation::Begin() {
    Reset();
    const auto& curve = config->ScalingCurve();
    // The curve's value at time 0 is applied to all three axes at once, before the tween's first
    // update.
    const float from = curve.Evaluate(0.0f);
    scaleTarget->SetLocalScale({from, from, from});
    auto tween = engine::DOScale(scaleTarget, curve.Evaluate(1.0f), config->Duration());
    tween->SetEase(curve);
    engine::SetLink(tween, sys::Ref<engine::Component>(scaleTarget));
    return Hold(tween);
}

void PopUpAnimation::Skip() {
    Reset();
    scaleTarget->SetLocalScale({1.0f, 1.0f, 1.0f});
}

namespace {

// Follows the time scale: at a scale of 0.5, a one-second clip is waited for two real seconds.
tasks::Task<> WaitScaled(float seconds) {
    co_await tasks::Delay(seconds, tasks::DelayType::DeltaTime);
}

} // namespace

tasks::Task<> PlayLegacyAnimation::Begin() {
    Reset();
    // A completed task lets Play go on to its completion even though there is nothing to show.
    if (!animationClip) {
        return tasks::Task<>::CompletedTask();
    }
    if (animation) {
        animation->Play(animationClip->Name());
    }
    const float length = animationClip->Length();
    // The wait is independent of the player: without one, the clip's length still passes before
    // completion.
    return length > 0.0f ? WaitScaled(length) : tasks::Task<>::CompletedTask();
}

void PlayLegacyAnimation::Skip() {
    Reset();
    // The owner is needed too, since sampling poses that object.
    if (!animation || !animationClip || !animation->Owner()) {
        return;
    }
    // A clip left playing would write its next frame over the end state.
    animation->Stop(animationClip->Name());
    // The end of the clip, however long it is.
    animationClip->SampleAnimation(*animation->Owner(), animationClip->Length());
}

tasks::Task<> CompositeAnimation::Begin() {
    // Drops the tasks of the previous play so that RunningCount sees the current one only. The
    // children are not reset here, as each child's Begin does that where it needs to.
    running_.clear();
    for (const auto& child : animations) {
        // Empty slots are skipped, so positions in running_ need not match those in animations.
        if (child) {
            running_.push_back(child->Begin());
        }
    }
    return tasks::WhenAll(running_);
}

void CompositeAnimation::Skip() {
    for (const auto& child : animations) {
        if (child) {
            child->Skip();
        }
    }
}

void CompositeAnimation::Reset() {
    for (const auto& child : animations) {
        if (child) {
            child->Reset();
        }
    }
}

int CompositeAnimation::RunningCount() const {
    int count = 0;
    for (const auto& task : running_) {
        // Finished tasks stay in the list, so they are counted out: three children with one done
        // give 2.
        count += task.IsCompleted() ? 0 : 1;
    }
    return count;
}

} // namespace Kavo::Animations
