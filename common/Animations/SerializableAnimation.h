// Show and hide animations that designers pick per handler. Each kind holds one tween of its
// own, made on play, on the engine's scaled time; Play is a step routine that a component runs:
// it starts the tween, waits for its end and then calls the completion.
#pragma once

#include "engine/Asset.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tasks/Task.h"
#include "tween/AnimationCurve.h"
#include "tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace Kavo::Animations {

class SerializableAnimation : public virtual sys::Object {
public:
    // The step routine: starts the animation, waits for its end, then calls onComplete. A routine
    // that is stopped never calls it.
    engine::Routine Play(std::function<void()> onComplete);
    // Jumps to the end state.
    virtual void Skip() = 0;
    // Ends the running tween at once (completing it).
    virtual void Reset() = 0;

    // Resets, sets the start value and starts the tween; the task completes at its end.
    virtual tasks::Task<> Begin() = 0;

protected:
    // Completes the held tween, if any, and forgets it.
    void CompleteTween();
    tasks::Task<> Hold(std::shared_ptr<tween::Tween> tween);

    std::shared_ptr<tween::Tween> sequence_;
};

class FadeInUIAnimation : public SerializableAnimation {
public:
    sys::Ref<engine::CanvasGroup> fadeTarget;
    float durationInSeconds = 0.2f;

    tasks::Task<> Begin() override;
    void Skip() override;
    void Reset() override { CompleteTween(); }
};

class FadeOutUIAnimation : public SerializableAnimation {
public:
    sys::Ref<engine::CanvasGroup> fadeTarget;
    float durationInSeconds = 0.2f;
    float delayInSeconds = 0.0f;

    tasks::Task<> Begin() override;
    void Skip() override;
    void Reset() override { CompleteTween(); }
};

class SlideAnimation : public SerializableAnimation {
public:
    sys::Ref<engine::RectTransform> slideTarget;
    float durationInSeconds = 0.2f;
    engine::Vector2 startPivot{0.5f, 0.5f};
    engine::Vector2 endPivot{0.5f, 0.5f};

    tasks::Task<> Begin() override;
    void Skip() override;
    void Reset() override { CompleteTween(); }
};

// The duration and scaling curve of pop-up animations.
class PopUpAnimationConfig : public engine::Asset {
public:
    float Duration() const { return duration; }
    const tween::AnimationCurve& ScalingCurve() const { return scalingCurve; }

    float duration = 0.2f;
    tween::AnimationCurve scalingCurve;
};

class PopUpAnimation : public SerializableAnimation {
public:
    sys::Ref<PopUpAnimationConfig> config;
    sys::Ref<engine::Transform> scaleTarget;

    tasks::Task<> Begin() override;
    void Skip() override;
    void Reset() override { CompleteTween(); }
};

// Plays a legacy clip by its name on a player and waits the clip's length on scaled time.
class PlayLegacyAnimation : public SerializableAnimation {
public:
    sys::Ref<engine::Animation> animation;
    sys::Ref<engine::AnimationClip> animationClip;

    tasks::Task<> Begin() override;
    // Stops the clip on the player and shows its last frame on the player's object.
    void Skip() override;
    // The clip runs on the player, which has nothing of this animation's to end.
    void Reset() override {}
};

// Plays its children together and completes once every child has completed.
class CompositeAnimation : public SerializableAnimation {
public:
    std::vector<sys::Ref<SerializableAnimation>> animations;

    tasks::Task<> Begin() override;
    void Skip() override;
    void Reset() override;
    // Children of the current play that have not completed yet.
    int RunningCount() const;

private:
    std::vector<tasks::Task<>> running_;
};

} // namespace Kavo::Animations
