// The common part of every tween and sequence: timing (delay, loops, ease), callbacks and control.
// A tween is driven by its TweenManager, or by the sequence it was added to.
#pragma once

#include "tween/AnimationCurve.h"
#include "tween/Ease.h"

#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace tween {

// Restart plays every cycle from the start; Yoyo plays every second cycle backwards; Incremental moves the
// start and end on by one cycle's change each cycle.
enum class LoopType { Restart, Yoyo, Incremental };

class Sequence;
class TweenManager;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    using EaseFunction = std::function<float(float t)>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings; these take effect for a tween that has not started yet.
    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f);
    // The curve is read over [0, its last key's time]: t in [0, 1] maps to t x that time.
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetEase(EaseFunction ease);
    Tween& SetDelay(float seconds);
    // loops: the number of cycles, -1 for endless (an endless tween inside a sequence plays once).
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    // True: driven by unscaled time.
    Tween& SetUpdate(bool unscaledTime);
    // True (the default): the tween ends (is killed) when it completes.
    Tween& SetAutoKill(bool autoKill);
    Tween& SetTarget(const void* target);

    // Callbacks, one of each kind (a later call replaces an earlier one).
    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnStepComplete(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);

    // Called once when the tween ends, after OnKill, with whether it completed; at once when it already has.
    // Unlike the callbacks above, any number can be added (awaiting code uses this).
    void AddFinishedListener(std::function<void(bool completed)> listener);

    // Ends the tween; with complete set, it first jumps to its end (firing OnComplete).
    void Kill(bool complete = false);
    // Jumps to the end value and completes. An endless tween completes at the end of its current cycle.
    void Complete();
    void Pause();
    void Play();

    // Not killed yet.
    bool IsActive() const { return !killed_; }
    // Active, not paused and not complete.
    bool IsPlaying() const { return !killed_ && playing_ && !complete_; }
    bool IsComplete() const { return complete_; }
    bool IsNested() const { return parent_ != nullptr; }
    bool IsUnscaled() const { return unscaled_; }
    const void* Target() const { return target_; }

    // One cycle's length, or all cycles' (infinity when endless).
    float Duration(bool includeLoops = true) const;
    float Delay() const { return delay_; }
    int Loops() const { return loops_; }
    LoopType GetLoopType() const { return loopType_; }
    // Time played since the delay, over all cycles.
    float Elapsed() const { return elapsed_; }
    int CompletedLoops() const;

protected:
    Tween() = default;

    // Called once when the tween first starts playing (tweeners read their start value here).
    virtual void Startup() {}
    // Applies the cycle position `to` (seconds into one cycle, already mirrored for a backward yoyo cycle),
    // coming from `from` (-1 at the start of a fresh cycle). `cycle` is the cycle's index.
    virtual void ApplyCycle(float from, float to, int cycle, bool silent) = 0;
    virtual void OnKilled() {}

    // The eased fraction of a cycle position.
    float EaseAt(float position) const;
    // The ease over a normalised time in [0, 1].
    float EaseFraction(float t) const;
    float duration_ = 0.0f;
    Ease ease_ = Ease::OutQuad;

private:
    friend class Sequence;
    friend class TweenManager;

    void Update(float deltaTime);
    void Goto(float elapsed, bool silent);
    void ApplyLoop(int loop, float from, float to, bool silent);
    void KillInternal();
    void Fire(const Callback& callback, bool silent) const;

    float overshoot_ = DefaultOvershootOrAmplitude;
    float period_ = 0.0f;
    EaseFunction customEase_;
    float delay_ = 0.0f;
    float delayElapsed_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    bool autoKill_ = true;
    const void* target_ = nullptr;

    Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
    std::vector<std::function<void(bool)>> finishedListeners_;

    Sequence* parent_ = nullptr;
    bool started_ = false;
    bool playing_ = true;
    bool complete_ = false;
    bool killed_ = false;
    float elapsed_ = 0.0f;
    int loop_ = 0;
    float position_ = 0.0f;
};

template <class T> using TweenRef = std::shared_ptr<T>;

} // namespace tween
